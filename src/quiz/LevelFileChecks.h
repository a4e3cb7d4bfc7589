#pragma once

struct LevelFileReading;

// The problems of a reading, in the order a teacher should hear of them:
// what concerns the whole file's text first, then by line, the refusal (if
// the quiz refuses the file) last. With `fields`, those of its fields and
// entries too; without, only the refusal.
void listProblems(LevelFileReading &reading, bool fields);
