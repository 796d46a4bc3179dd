"""What the build's file writers share."""
import os


def write_if_changed(path, text):
    """Writes the file only when its text changes, so what depends on it is not built again."""
    old = None
    if os.path.exists(path):
        with open(path) as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
