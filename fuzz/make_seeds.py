#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz targets into the kept corpus,
fuzz/corpus/<target>/: small real and broken level files, and for the game
target, a level file followed by 0xFF 0xFE and one byte an event (see
fuzz_game.cpp). `scripts/fuzz --merge` then folds them in with what the
fuzzers found: a seed that covers nothing new is dropped, the others are
renamed by their content hash (see README.md)."""
import pathlib

here = pathlib.Path(__file__).resolve().parent


def sj(text):
    return text.encode('cp932')


level_files = {
    'real.dat': sj('一,イチ・ひとつ\r\n二,ニ・ふたつ\r\n三,サン・みっつ\r\n四,シ・よっつ\r\n五,ゴ・いつつ\r\n'),
    'quoted.dat': sj('"一,二",イチ\r\n"say ""hi""",x\r\n"unclosed,y\r\n'),
    'blank_lines.dat': sj('\r\n\r\n一,イチ\r\n  \r\n二,ニ,\r\n\r\n'),
    'odd_fields.dat': sj('一,イチ\r\n二\r\n三,サン\r\n'),
    'cr_only.dat': sj('一,イチ\r二,ニ\r'),
    'bom_utf8.dat': b'\xef\xbb\xbf' + '一,イチ\n二,ニ\n'.encode('utf-8'),
    'invalid_bytes.dat': b'\x81\xff,a\r\n\x88,b\r\n\x85\x40,c\r\n' + sj('①,ｶﾅ\r\n'),
    'dos_eof.dat': sj('一,イチ\r\n') + b'\x1a' + b'junk',
    'empty_prompts.dat': sj(',イチ\r\n二,\r\n,\r\n三,サン\r\n'),
    'utf8.dat': '一,イチ・ひとつ\n二,"ニ, ふたつ"\n三,ｻﾝ\n'.encode('utf-8'),
    'utf8_long_field.dat': ('一,' + '字' * 2000 + '\n二,ニ\n').encode('utf-8'),
    'utf8_then_sjis.dat': '一,イチ\n'.encode('utf-8') + sj('二,ニ\r\n'),
    'utf16le.dat': '一,イチ\r\n𠮷,よし\r\n\x1a三,サン'.encode('utf-16'),
    'utf16be.dat': b'\xfe\xff' + '一,イチ\r\n二,"ニ,ふたつ"\r\n'.encode('utf-16-be'),
    'utf16_lone_surrogate.dat': b'\xff\xfe' + 'a,'.encode('utf-16-le') + b'\x00\xd8' + ',b'.encode('utf-16-le'),
}

kanji = '一右雨円王音下火花貝学気'
twelve = sj(''.join(f'{k},ヨミ{i}\r\n' for i, k in enumerate(kanji)))
games = {
    'right_answers': twelve + b'\xff\xfe' + bytes([0, 4, 5, 1, 4, 5, 2, 4, 5] * 8),
    'level_picks': twelve + b'\xff\xfe' + bytes([3, 11, 19, 27, 35, 43, 0, 1, 2] * 4),
    'bonus_draw': twelve + b'\xff\xfe' + bytes([0, 1, 2] * 10 + [6, 7] * 30),
    'four_entries': sj('a,A\r\nb,B\r\nc,C\r\nd,D\r\n') + b'\xff\xfe' + bytes(range(64)),
    'refused': sj('a,A\r\nb,B\r\n') + b'\xff\xfe\x00\x01',
}

for folder, seeds in (('level_file', level_files), ('game', games)):
    target = here / 'corpus' / folder
    target.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (target / name).write_bytes(data)
