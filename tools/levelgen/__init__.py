"""The generator of the level files data/1gkanji.dat ... data/6gkanji.dat.

  sources  the four sources and what each is trusted for
  words    how the common words read the school kanji (votes, misreadings)
  rules    the rules that choose an answer, each with its Reason
  levels   the six levels, settled so that no two answers in a file are alike
  report   the review report for teachers, in Japanese and English
  files    the level files as the quiz reads them
"""
