#pragma once

#include <cstdint>

// The quiz variables of the main window. All are 16-bit like the counters of
// the classroom original, and all start at 0 with the window.
struct QuizState
{
    std::int16_t entryCount = 0;  // entries read from the current level file
    std::int16_t qIndex = 0;      // entry asked now
    std::int16_t alt1 = 0;        // entries whose answers fill the choices
    std::int16_t alt2 = 0;
    std::int16_t alt3 = 0;
    std::int16_t markTicks = 0;   // Timer1 ticks since the last answer
    std::int16_t rightCount = 0;  // correct answers in this level run
    std::int16_t levelRight = 0;  // correct answers toward the next level
    std::int16_t bonusStreak = 0; // correct answers since the last bonus draw
    std::int16_t wrongCount = 0;  // wrong answers in this level run
    std::int16_t answerPos = 0;   // 1..3, the choice that holds the answer
    std::int16_t riseOffset = 0;  // twips the rocket has been asked to rise
    std::int16_t bonusValue = 0;  // the cycling bonus number
    std::int16_t score = 0;
    std::int16_t askedCount = 0;  // NextQuestion calls in this level run
    std::int16_t level = 0;       // 1..6
    std::int16_t promptTicks = 0; // Timer4 ticks since the last correct answer
    std::int16_t missStreak = 0;  // wrong answers in a row
};
