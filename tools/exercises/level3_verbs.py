"""Language Level 3, Verbs."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401




def build():
    pass
