# The story resumes at the mission after the last one finished, after a restart of the game.
source tests/programs/checks.sh

play <<'END'
include tests/play/start/missions.play
goto MissionPoint0_0
include tests/play/steps/story_talk.play
goto MissionPoint0_1
include tests/play/steps/story_talk.play
goto MissionPoint0_2
include tests/play/steps/story_talk.play
goto MissionPoint0_3
until visible MissionCompletePanel 6
expect prefs.SelectedMission == 1
wait 1
END

play <<'END'
until visible btnPlay
until not visible LoadingScreen
wait 0.5
tap btnPlay
until visible tile0
tap tile0
wait 0.4
tap tile0
until visible btnPause 60
until not visible InterstitialAd 30
until not visible LoadingScreen 30
expect prefs.SelectedMission == 1
# The cab shift's first word is up, and the first mission's is not.
goto MissionPoint1_0
include tests/play/steps/story_talk.play
expect prefs.GameCash >= 900
END
