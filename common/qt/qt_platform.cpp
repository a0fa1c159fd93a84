#include "common/qt/qt_platform.h"

#include "common/platform.h"
#include "common/qt/desktop_services.h"
#include "common/qt/message_box.h"
#include "common/qt/sound_effect_voice.h"
#include "common/qt/wave_player.h"

void installQtPlatform()
{
    // Kept for the whole run. The sound objects are never destroyed: audio must not be torn down
    // after the application object has gone.
    static QtMessageBox messageBox;
    static QtDesktop desktop;
    static QtLauncher launcher;
    static QtProgram program;
    static SoundEffectVoice* voice = new SoundEffectVoice;
    static WavePlayer* sound = new WavePlayer(*voice);
    platform::install(&messageBox);
    platform::install(&desktop);
    platform::install(&launcher);
    platform::install(&program);
    platform::install(sound);
}
