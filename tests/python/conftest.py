# The package comes from the build tree (PYTHONPATH, set by CTest); Qt runs offscreen.
import os

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
