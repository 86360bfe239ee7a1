#pragma once

class MQuestion;

// The room below a question of an identity topic when its set asks for
// `space`: a free-response question keeps at least its answer's height and
// a margin, so that a tall proof shown below its question on the teacher's
// copy stops short of the next question. The set's room is the one its last
// question asked for, and a proof drawn earlier may be taller.
int identityAnswerRoom(const MQuestion& question, int space);
