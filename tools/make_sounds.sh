#!/usr/bin/env bash
# Makes every sound in data/Sound: Tobbin's spoken lines with espeak-ng, jingles,
# the error "boing" and the silence with sox. All are 22050 Hz mono 16-bit PCM.
# Rerunnable; sox runs in repeatable mode without dither, so the output is the same
# each time.  Usage: tools/make_sounds.sh [output-folder]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${1:-$ROOT/data/Sound}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

RATE=22050
VOICE="en-gb+f3"          # a bright, friendly voice for the mascot
FMT=(-r "$RATE" -c 1 -b 16 -e signed-integer)
SOX=(sox -R -D -V1)       # -R: repeatable, -D: no dither (deterministic)

calc() { awk "BEGIN { printf \"%.4f\", $* }"; }
dur() { soxi -D "$1"; }

# ---- building blocks -------------------------------------------------------

# say NAME TEXT [PITCH] [SPEED]: speech with the silence at both ends trimmed.
say() {
  local name=$1 text=$2 pitch=${3:-62} speed=${4:-150}
  espeak-ng -v "$VOICE" -p "$pitch" -s "$speed" -w "$TMP/$name.raw.wav" "$text"
  "${SOX[@]}" "$TMP/$name.raw.wav" "${FMT[@]}" "$TMP/$name.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}

# note OUT SEMITONES DUR [VOL]: a soft bell-like note (fundamental plus octave),
# pitch in semitones from A440 (3 = C5).
note() {
  local out=$1 semi=$2 len=$3 vol=${4:-0.8}
  local oct=$((semi + 12))
  "${SOX[@]}" -r "$RATE" -c 2 -n "${FMT[@]}" "$out" \
    synth "$len" sine "%$semi" sine "%$oct" remix 1v0.7,2v0.3 \
    fade l 0.008 "$len" "$(calc "$len" - 0.01)" vol "$vol"
}

# chord OUT DUR SEMITONES...: several bell notes at once.
chord() {
  local out=$1 len=$2; shift 2
  local parts=() i=0 s
  for s in "$@"; do
    note "$TMP/chord_$i.wav" "$s" "$len" 0.5
    parts+=("$TMP/chord_$i.wav"); i=$((i + 1))
  done
  "${SOX[@]}" -m "${parts[@]}" "${FMT[@]}" "$out"
}

# tune OUT "SEMI:DUR SEMI:DUR ...": notes one after another (a semitone of "r" rests).
tune() {
  local out=$1 notes=$2 parts=() i=0 item semi len
  for item in $notes; do
    semi=${item%%:*}; len=${item##*:}
    if [[ $semi == r ]]; then
      "${SOX[@]}" -n "${FMT[@]}" "$TMP/tune_$i.wav" trim 0 "$len"
    else
      note "$TMP/tune_$i.wav" "$semi" "$len"
    fi
    parts+=("$TMP/tune_$i.wav"); i=$((i + 1))
  done
  "${SOX[@]}" "${parts[@]}" "${FMT[@]}" "$out"
}

# over OUT BASE LAYER DELAY: mixes LAYER onto a softer BASE, LAYER starting DELAY s in.
over() {
  local out=$1 base=$2 layer=$3 delay=$4
  "${SOX[@]}" "$layer" "$TMP/over_layer.wav" pad "$delay"
  "${SOX[@]}" -m -v 0.6 "$base" -v 1 "$TMP/over_layer.wav" "${FMT[@]}" "$out"
}

# fit IN TARGET: speeds IN up when longer than TARGET s, then pads it to TARGET.
fit() {
  local in=$1 target=$2 d
  d=$(dur "$in")
  if awk "BEGIN { exit !($d > $target - 0.1) }"; then
    "${SOX[@]}" "$in" "$TMP/fit.wav" tempo -s "$(calc "$d" / "($target - 0.15)")"
    mv "$TMP/fit.wav" "$in"
  fi
  d=$(dur "$in")
  "${SOX[@]}" "$in" "$TMP/fit.wav" pad 0.05 "$(calc "$target" - "$d" - 0.05)" trim 0 "$target"
  mv "$TMP/fit.wav" "$in"
}

# finish IN NAME: normalises to -1 dBFS, short fades, writes data/Sound/NAME.
finish() {
  local in=$1 name=$2 d
  d=$(dur "$in")
  "${SOX[@]}" "$in" "${FMT[@]}" "$OUT/$name" gain -n -1 fade t 0.005 "$d" 0.02
}

# ---- the sounds ------------------------------------------------------------

# A very short silence: playing it cuts off any other sound.
"${SOX[@]}" -n "${FMT[@]}" "$OUT/blank.wav" trim 0 0.05

# Mistake: a falling, wobbling cartoon "boing".
"${SOX[@]}" -n "${FMT[@]}" "$TMP/boing.wav" \
  synth 0.45 triangle 420/110 tremolo 22 70 lowpass 2500 fade l 0.005 0.45 0.3
finish "$TMP/boing.wav" Mistake.wav

# music: the cheerful start-up jingle (C major, about 2.5 s).
tune "$TMP/music_tune.wav" "3:0.16 7:0.16 10:0.16 15:0.32 10:0.16 15:0.6"
chord "$TMP/music_chord.wav" 1.0 3 7 10 15
"${SOX[@]}" "$TMP/music_tune.wav" "$TMP/music_chord.wav" "${FMT[@]}" "$TMP/music.wav"
finish "$TMP/music.wav" music.wav

# Greetings.
say hello1 "Hello! I'm Tobbin."
finish "$TMP/hello1.wav" Hello1.wav
say hello2 "Hello again! Nice to see you."
finish "$TMP/hello2.wav" Hello2.wav

# Goodbyes, fitted to the lengths of the goodbye animations.
goodbye_text=("Goodbye!" "See you soon!" "Goodbye! See you again soon!" "Bye for now!")
goodbye_len=(1.2 1.6 3.0 1.6)
for i in 0 1 2 3; do
  n=$((i + 1))
  say "goodbye$n" "${goodbye_text[$i]}"
  fit "$TMP/goodbye$n.wav" "${goodbye_len[$i]}"
  finish "$TMP/goodbye$n.wav" "goodbye$n.wav"
done

# Correct answers: a rising two-note "ding" and praise, under 2 s.
tune "$TMP/ding.wav" "10:0.09 22:0.22"
correct_text=("Well done!" "Great!" "That's right!" "Excellent!" "Brilliant!" "Super!" "Yes, that's correct!" "Good job!")
for i in "${!correct_text[@]}"; do
  n=$((i + 1))
  say "correct$n" "${correct_text[$i]}" 66
  "${SOX[@]}" "$TMP/ding.wav" "$TMP/correct$n.wav" "${FMT[@]}" "$TMP/correct${n}_all.wav"
  finish "$TMP/correct${n}_all.wav" "correct$n.wav"
done

# Wrong answers: gentle, spoken a little lower and slower.
wrong_text=("Oh dear, try again." "Not quite." "No, that's wrong.")
for i in "${!wrong_text[@]}"; do
  n=$((i + 1))
  say "wrong$n" "${wrong_text[$i]}" 50 140
  finish "$TMP/wrong$n.wav" "wrong$n.wav"
done

# Full marks: a fanfare with cheering words; the shows last 4, 8 and 6 s.
tune "$TMP/fanfare1.wav" "3:0.12 7:0.12 10:0.12 15:0.5"
chord "$TMP/fanfare1c.wav" 1.2 3 7 10 15
"${SOX[@]}" "$TMP/fanfare1.wav" "$TMP/fanfare1c.wav" "${FMT[@]}" "$TMP/fan1.wav"
say success1 "Fantastic! All correct!" 68
over "$TMP/s1.wav" "$TMP/fan1.wav" "$TMP/success1.wav" 1.0
finish "$TMP/s1.wav" success1.wav

tune "$TMP/fanfare2.wav" "3:0.14 3:0.14 3:0.14 7:0.42 5:0.14 8:0.14 12:0.14 15:0.6 r:0.1 10:0.14 12:0.14 15:0.14 19:0.7"
chord "$TMP/fanfare2c.wav" 1.6 3 7 10 15 19
"${SOX[@]}" "$TMP/fanfare2.wav" "$TMP/fanfare2c.wav" "${FMT[@]}" "$TMP/fan2.wav"
say success2 "Wow! Full marks! You are a star!" 68
over "$TMP/s2.wav" "$TMP/fan2.wav" "$TMP/success2.wav" 3.9
finish "$TMP/s2.wav" success2.wav

tune "$TMP/fanfare3.wav" "15:0.12 10:0.12 15:0.12 19:0.12 22:0.5 r:0.1 19:0.12 22:0.7"
chord "$TMP/fanfare3c.wav" 1.4 7 10 15 22
"${SOX[@]}" "$TMP/fanfare3.wav" "$TMP/fanfare3c.wav" "${FMT[@]}" "$TMP/fan3.wav"
say success3 "Hooray! Everything is right! Well done!" 68
over "$TMP/s3.wav" "$TMP/fan3.wav" "$TMP/success3.wav" 2.2
finish "$TMP/s3.wav" success3.wav

# Not full marks: a thoughtful "uh-huh".
say uhu "Uh-huh." 55 110
finish "$TMP/uhu.wav" uhu.wav

for f in "$OUT"/*.wav; do
  printf '%-14s %6.2f s\n' "$(basename "$f")" "$(dur "$f")"
done
