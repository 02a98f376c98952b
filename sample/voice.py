"""The speech synthesiser. Starting it costs far more than a word does, so it takes a batch at a time."""

import re
from array import array
from collections.abc import Sequence
from pathlib import Path

from sample import clips
from sample.media import Speech
from tools.assets.cache import AssetError, digest, run_tool

_PREAMBLE = "(voice_cmu_us_slt_arctic_hts)(set! usual_params hts_engine_params)"
_HEX_TO_LETTERS = str.maketrans("0123456789", "ghijklmnop")


def _lexicon_entry(word: str, phones: str) -> str:
    syllables = "".join(f"(({part.replace('1', '')}) {int('1' in part)})" for part in phones.split("."))
    return f"(lex.add.entry '(\"{word}\" n ({syllables})))"


def _commands(speech: Speech, stem: Path) -> str:
    text, entries = speech.text, ""
    for phones in re.findall(r"\{(.*?)\}", text):
        # A made-up word, so that the entry changes no other text of the batch.
        stand_in = "a" + digest(phones)[:12].translate(_HEX_TO_LETTERS)
        entries += _lexicon_entry(stand_in, phones)
        text = text.replace(f"{{{phones}}}", stand_in)
    text = re.sub(r'["\\]', "", text)
    return (
        f"{entries}(set! hts_engine_params (append usual_params '((\"-r\" {speech.rate}))))\n"
        f'(let ((said (SynthText "{text}")))'
        f'(utt.save.words said "{stem}.words")(utt.save.segs said "{stem}.segs")'
        f'(utt.save.wave said "{stem}.wav" \'riff))\n'
    )


def _phone_spans(segments: Path) -> list[tuple[float, float]]:
    """When each phone starts and ends, in seconds; pauses are left out."""
    rows = [line.split() for line in segments.read_text().splitlines()[1:]]
    ends = [float(row[0]) for row in rows]
    return [(start, end) for start, end, row in zip([0.0, *ends], ends, rows) if row[2] != "pau"]


def _cut(speech: Speech, stem: Path) -> array:
    sound = stem.with_suffix(".wav")
    spans = _phone_spans(stem.with_suffix(".segs")) if sound.exists() else []
    if not spans:
        raise AssetError(f"the voice cannot say '{speech.text}'")
    if speech.phones is None:
        return clips.decode(sound)
    first, last = speech.phones
    span = [str(spans[first][0]), f"={spans[last][1] + speech.overhang}"]
    return clips.decode(sound, "trim", *span, "fade", "h", "0", "-0", "0.03")


def word_spans(scratch: Path, index: int) -> list[tuple[float, float]]:
    """After `speak`: when each word of the batch's speech `index` starts and ends, in seconds from its first sound."""
    rows = [line.split() for line in (scratch / f"{index}.words").read_text().splitlines()[1:]]
    ends = [float(row[0]) for row in rows if not row[2].startswith("'")]  # The voice counts 's as a word.
    phone_starts = [start for start, _ in _phone_spans(scratch / f"{index}.segs")]
    starts = [next((start for start in phone_starts if start > end - 0.001), end) for end in [0.0, *ends]]
    return [(start - starts[0], end - starts[0]) for start, end in zip(starts, ends)]


def speak(batch: Sequence[Speech], scratch: Path) -> list[array]:
    """The untrimmed samples of each speech. `scratch` is an empty folder."""
    stems = [scratch / str(index) for index in range(len(batch))]
    if batch:
        run_tool(["festival", "--pipe"], stdin=(_PREAMBLE + "".join(map(_commands, batch, stems))).encode())
    return list(map(_cut, batch, stems))
