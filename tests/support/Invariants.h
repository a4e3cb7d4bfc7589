#pragma once

#include <QString>

class FakeWindow;
class QuizRules;
struct Question;
struct QuestionBank;

// What must hold between any two events of a game, whatever the player
// clicked and whatever the level files held. Returns an empty string when
// all hold, else a description of the first that fails.
QString checkInvariants(const QuizRules &rules, const FakeWindow &window);

// The two wrong choices on show are fair where the first `entryCount` entries
// of `bank` allow: neither reads as the answer asked (nor is made of readings
// taught for its kanji) while two fair ones exist, and they do not say the
// same while two unlike fair ones exist.
QString checkShownChoicesFair(const QuestionBank &bank, int entryCount, const Question &question);
