#pragma once
// A header beside the files that include it: the batch writes its include with the full path.
inline int linesHelperValue() { return 7; }
