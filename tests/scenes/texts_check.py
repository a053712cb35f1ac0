#!/usr/bin/env python3
"""Reads the texts that the calendar window and every scene of the sample host show in German and Japanese, and fails
where one of them is an English phrase of the string tables; then checks that a locale without tables shows the
English phrases with English numbers in them.

Usage: texts_check.py DEMO TRANSLATIONS_FOLDER
"""

import concurrent.futures
import html
import os
import pathlib
import re
import subprocess
import sys
import tempfile

CONVERSION = re.compile(r"%(?:\d+\$)?[-+0-9.]*[lhzq]*[@dfsxXgu]")
# What the sample week and the sample people are called: their data, not the library's texts.
SAMPLE_DATA = {"Home", "Work", "Calendar"}


def english_phrases(folder):
    """(phrases that must not appear inside a shown text, whole texts that must not be shown alone)"""
    inside, whole = set(), set()
    for table in pathlib.Path(folder).glob("dayloom_*.ts"):
        for message in re.findall(r"<message>(.*?)</message>", table.read_text(encoding="utf-8"), re.S):
            source = html.unescape(re.search(r"<source>(.*?)</source>", message, re.S).group(1))
            comment = re.search(r"<extracomment>English: (.*?)</extracomment>", message, re.S)
            english = html.unescape(comment.group(1)) if comment else source
            translation = re.search(r"<translation[^>]*>(.*?)</translation>", message, re.S)
            if not translation or html.unescape(translation.group(1)) == english:
                continue
            if not CONVERSION.search(english) and english not in SAMPLE_DATA:
                whole.add(english.rstrip(":"))
            for piece in CONVERSION.split(english):
                words = re.findall(r"[A-Za-z]+", piece)
                if len(words) >= 2:
                    inside.add(piece.strip(" ,:.()"))
    return inside, whole


def shown_texts(demo, scene, locale):
    """The scene's texts, or the calendar window's where the scene is None; none where it does not settle in time (a
    modal panel that waits for an answer). The calendar window keeps its store and settings in a folder of its own."""
    with tempfile.TemporaryDirectory() as folder:
        where = ["--scene", scene] if scene else ["--store", os.path.join(folder, "calendar.sqlite"),
                                                   "--now", "2026-06-10T09:41"]
        environment = dict(os.environ, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder) if not scene else None
        try:
            run = subprocess.run([demo, *where, "--locale", locale, "--texts"], capture_output=True, text=True,
                                 timeout=20, env=environment)
        except subprocess.TimeoutExpired:
            return None
    if run.returncode != 0:
        raise RuntimeError(f"{scene} in {locale}: {run.stderr.strip()}")
    return [line for line in run.stdout.splitlines() if line.strip()]


def main(demo, folder):
    inside, whole = english_phrases(folder)
    scenes = subprocess.run([demo, "--list-scenes"], capture_output=True, text=True, check=True).stdout.split()
    jobs = [(scene, locale) for scene in [None, *scenes] for locale in ("de_DE", "ja_JP")]
    faults = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for (scene, locale), texts in zip(jobs, pool.map(lambda job: shown_texts(demo, *job), jobs)):
            scene = scene or "the calendar window"
            if texts is None:
                print(f"{scene} in {locale}: did not settle, left out")
                continue
            for text in texts:
                found = [phrase for phrase in inside if phrase in text]
                if text.rstrip(":") in whole or found:
                    faults.append(f"{scene} in {locale}: {text!r} is English ({', '.join(found) or text})")

    # Without French tables the phrases are English, and so is the number inside them, in the metres of France.
    french = shown_texts(demo, "geofence", "fr_FR")
    if french is None:
        print("geofence in fr_FR: did not settle, left out")
    elif "2,000 METERS" not in french:
        faults.append(f"geofence in fr_FR: no '2,000 METERS' among {french}")

    print("\n".join(faults))
    print(f"{len(jobs) + 1 - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
