/*
 * Gives the platform fakes their behaviour. The message box records each showing, runs its hook,
 * then answers from its script. The random source returns scripted draws before a fixed-seed
 * generator. FakePlatform points three fakes at the shared journal and installs all six,
 * uninstalling them on destruction.
 */
#include "tests/support/fake_platform.h"

namespace fakes {

int FakeMessageBox::show(const std::string& prompt, int style, const std::string& title)
{
    shown.push_back({prompt, style, title});
    if (journal) journal->push_back("messageBox " + title);
    // The hook runs before an answer is taken, so answers it queues apply to this same box.
    if (whileShown) whileShown();
    if (!answers.empty()) {
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return style == platform::BOX_YES_NO_QUESTION ? platform::ANSWER_YES : platform::ANSWER_OK;
}

float ScriptedRandom::next()
{
    if (!draws.empty()) {
        float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    // A linear congruential step with unsigned wraparound. The top 24 bits divided by 2^24 give a
    // value in [0, 1).
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

FakePlatform::FakePlatform()
{
    sound.journal = &journal;
    messageBox.journal = &journal;
    program.journal = &journal;
    platform::install(&sound);
    platform::install(&messageBox);
    platform::install(&desktop);
    platform::install(&launcher);
    platform::install(&program);
    platform::install(&random);
}

FakePlatform::~FakePlatform()
{
    // Casting nullptr picks the right install overload for each service.
    platform::install(static_cast<platform::Sound*>(nullptr));
    platform::install(static_cast<platform::MessageBox*>(nullptr));
    platform::install(static_cast<platform::Desktop*>(nullptr));
    platform::install(static_cast<platform::Launcher*>(nullptr));
    platform::install(static_cast<platform::Program*>(nullptr));
    platform::install(static_cast<platform::Random*>(nullptr));
}

}  // namespace fakes
