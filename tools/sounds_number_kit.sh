# The number kit's clips, sourced by make_sounds.sh (which defines tone, mix and
# finish): the game-over tune and the comet burst (make_voice.sh says its instructions).

make_game_over() {
  tone "$WORK/g1.wav" 0.28 0.006 659.25@1 1318.5@0.25
  tone "$WORK/g2.wav" 0.28 0.006 587.33@1 1174.7@0.25
  tone "$WORK/g3.wav" 0.28 0.006 523.25@1 1046.5@0.25
  tone "$WORK/g4.wav" 0.9 0.01 392@1 784@0.3 523.25@0.5
  mix "$WORK/game_over.wav" "$WORK/g1.wav@0@0.5" "$WORK/g2.wav@0.26@0.5" "$WORK/g3.wav@0.52@0.5" \
    "$WORK/g4.wav@0.8@0.5"
  finish game_over -6 "$WORK/game_over.wav" reverb 25 50 40 lowpass 5000
}

make_burst() {
  tone "$WORK/sp1.wav" 0.12 0.002 1567.98@1 3135.96@0.2
  tone "$WORK/sp2.wav" 0.18 0.002 2093@1 4186@0.15
  tone "$WORK/sp3.wav" 0.5 0.002 2637@1 5274@0.1
  noise "$WORK/puff.wav" 0.3 pinknoise 0.005 0.28 highpass 1500 lowpass 6000
  mix "$WORK/burst.wav" "$WORK/puff.wav@0@0.35" "$WORK/sp1.wav@0@0.4" "$WORK/sp2.wav@0.07@0.4" \
    "$WORK/sp3.wav@0.14@0.4"
  finish burst -6 "$WORK/burst.wav" reverb 30 50 50
}

make_number_kit() {
  make_game_over
  make_burst
}
