// A scene's sounds: the catalogue of effects, and the music that is kept playing.
//
//     sounds.bombSoundFx.play();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "player_data/game_limits.h"
#include "sound/music.h"

namespace crumb {

class AudioPlayer final : public Component {
public:
    /// One effect. It is silent while either sound switch is off, and for a moment after it has played, so that a
    /// whole row going at once makes one sound.
    class customAudio {
    public:
        /// An entry with several takes plays `clip`, `clip_2`, ... at random and at a slightly varied level, so that
        /// a sound heard many times a second does not drone.
        customAudio(AudioPlayer& owner, std::string clip, int takes = 1)
            : audioClip(std::move(clip)), owner_(&owner), takes_(takes) {}

        std::string audioClip;

        void play() { play_withoutGM(*owner_); }
        void play_withoutGM(const AudioPlayer& audioPlayer);
        bool canPlay() const;
        /// In game seconds.
        void coolDown(float timer);

    private:
        AudioPlayer* owner_;
        int takes_;
        double readyAt_ = 0;
    };

    /// Adds a player, its two sources and its music to `node`: one clip, or `music::levelTunes()`.
    static AudioPlayer& addTo(Node& node, std::vector<std::string> tunes);

    Ref<AudioSource> player;
    Ref<AudioSource> bgmPlayer;
    std::vector<std::string> bgm;
    /// Asked when `bgm` holds a tune for each kind of level.
    std::function<LevelTune()> chooseTune;

    // This scene's own switches, on top of the saved ones.
    bool enableSoundFX = true;
    /// While it is set, music that has stopped starts again within a second.
    bool enableMusic = true;

    /// Puts the scene's tune on the music source, and plays it unless music is off.
    void loadBGM();
    /// Pauses the music or plays it, whatever the saved switch says.
    void toggleBGM();
    void toggleFX() { enableSoundFX = !enableSoundFX; }

    // Swap and fall
    customAudio switchSoundFx{*this, "switchSoundFx"};
    customAudio badMoveSoundFx{*this, "badMoveSoundFx"};
    customAudio DropSoundFx{*this, "DropSoundFx", 3};

    // Specials
    customAudio game_merge{*this, "game_merge"};
    customAudio arrowSoundFx{*this, "arrowSoundFx"};
    customAudio bombSoundFx{*this, "bombSoundFx"};
    customAudio matchFiveSoundFx{*this, "matchFiveSoundFx"};
    customAudio specialMatchSoundFx{*this, "specialMatchSoundFx"};
    customAudio convertingSpecialFx{*this, "convertingSpecialFx"};

    // Cell hits
    customAudio rockPanelHitFx{*this, "rockPanelHitFx"};
    customAudio chocolatePanelHitFx{*this, "chocolatePanelHitFx"};
    customAudio frostPanelHitFx{*this, "frostPanelHitFx"};
    customAudio shadedPanelHitFx{*this, "shadedPanelHitFx"};
    customAudio lockedPanelHitFx{*this, "lockedPanelHitFx"};
    customAudio jellyPanelHitFx{*this, "jellyPanelHitFx"};
    customAudio colorJellyPanelHitFx{*this, "colorJellyPanelHitFx"};
    customAudio chritmasTreeHitFx{*this, "chritmasTreeHitFx"};
    customAudio randomMonster_move{*this, "randomMonster_move"};

    // Level mechanics
    customAudio treasureCollectedFx{*this, "treasureCollectedFx"};
    customAudio piece_get{*this, "piece_get"};
    customAudio game_jarin{*this, "game_jarin"};
    customAudio resetBoardRelease{*this, "resetBoardRelease"};
    customAudio resetBoardRecover{*this, "resetBoardRecover"};
    customAudio snowMonster_Applaud{*this, "snowMonster_Applaud"};
    customAudio snowMonster_Release{*this, "snowMonster_Release"};
    customAudio flipSlate_Turn{*this, "flipSlate_Turn"};
    customAudio gameOverSoundFx{*this, "gameOverSoundFx"};

    // Combos
    customAudio comboLowFx{*this, "comboLowFx"};
    customAudio comboMidFx{*this, "comboMidFx"};
    customAudio comboHighFx{*this, "comboHighFx"};
    customAudio comboHighestFx{*this, "comboHighestFx"};
    customAudio girl_combo{*this, "girl_combo"};

    // Goals and result
    customAudio misssionComplateOne{*this, "misssionComplateOne"};
    customAudio get_OneStar{*this, "get_OneStar"};
    customAudio transitionsStar{*this, "transitionsStar"};
    customAudio noMoveOrNoTime{*this, "noMoveOrNoTime"};
    customAudio coin_use{*this, "coin_use"};
    customAudio level_win{*this, "level_win"};
    customAudio level_lose{*this, "level_lose"};
    customAudio game_reward{*this, "game_reward"};

    // Boosters: reshuffle, one cell, three by three, row, column
    customAudio game_prop1{*this, "game_prop1"};
    customAudio game_prop2{*this, "game_prop2"};
    customAudio game_prop3{*this, "game_prop3"};
    customAudio game_prop4{*this, "game_prop4"};
    customAudio game_prop5{*this, "game_prop5"};

    // Buttons and dialogs
    customAudio button_click{*this, "button_click"};
    customAudio button_click_ok{*this, "button_click_ok"};
    customAudio button_click_canel{*this, "button_click_canel"};
    customAudio button_click_select{*this, "button_click_select"};
    customAudio panel_up{*this, "panel_up"};
    customAudio panel_down{*this, "panel_down"};
    customAudio Lucky_get{*this, "Lucky_get"};

    // Character and boss
    std::vector<customAudio> girl_happy = numbered("cheer_", 4);
    customAudio girl_fail{*this, "girl_fail"};
    customAudio girl_idle{*this, "girl_idle"};
    customAudio game_bearHit{*this, "game_bearHit"};
    customAudio game_bearAttack{*this, "game_bearAttack"};

    // Pets
    std::vector<customAudio> PetSounds = numbered("pet_", kPetCount);  ///< By pet id.
    customAudio pet_fly{*this, "pet_fly"};
    customAudio pet_comeIn{*this, "pet_comeIn"};
    customAudio game_petmagic{*this, "game_petmagic"};
    customAudio egg_sleep{*this, "egg_sleep"};
    customAudio egg_shake{*this, "egg_shake"};
    customAudio chongwuchoujiang{*this, "chongwuchoujiang"};

protected:
    void onCreate() override;

private:
    Routine playNextBGM();
    std::vector<customAudio> numbered(std::string_view prefix, int count);
};

}  // namespace crumb
