"""The bundled exercises, one data module per group of the menu.

Each module has a build() that calls build.write() for each of its topics.
"""
# In menu order; make_exercises.py runs them all unless told otherwise.
MODULES = [
    "uk",
    "level1_verbs",
    "level1_words",
    "level1_language",
    "level2_verbs",
    "level2_words",
    "level2_language",
    "level3_verbs",
    "level3_words",
    "level3_language",
]
