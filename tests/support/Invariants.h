#pragma once

#include <QString>

class FakeWindow;
class QuizRules;

// What must hold between any two events of a game, whatever the player
// clicked and whatever the level files held. Returns an empty string when
// all hold, else a description of the first that fails.
QString checkInvariants(const QuizRules &rules, const FakeWindow &window);
