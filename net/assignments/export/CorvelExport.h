#pragma once

class MExportedQuestion;
class MExportedQuestionSet;
class MGenerator;
class MQuestion;

// The export of a question for the online service, owned by the caller:
// identity constants, answer index, choices, and the body as MathJax text or
// math images. The question's answer format, answer display, choice drawing
// and cached layout change while it is rendered and are restored before
// this returns: no other thread may read the question meanwhile. Any thread.
MExportedQuestion* exportQuestionForCorvel(MQuestion& question);

// The export of a question set without its questions (the export threads
// add those), owned by the caller. GUI thread.
MExportedQuestionSet* exportGeneratorForCorvel(MGenerator& generator);
