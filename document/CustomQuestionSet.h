#pragma once

class MGenerator;

// The set is the teacher's own question ("Enter your own question"), known
// by its registered class name: the document layer cannot see the class.
bool isCustomQuestionSet(const MGenerator* set);
