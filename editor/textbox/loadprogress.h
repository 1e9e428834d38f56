#pragma once

class LyricEdit;
class ProgressBar;

// Shows how far a large text has gone into the text box on the progress
// bar: filling in per cent while it goes in, empty again when all of it is
// in. Between loads the bar keeps its own style for the jobs' animation.
//
//   showLoadProgress(*w.textBox, *w.loadBar);
void showLoadProgress(LyricEdit& edit, ProgressBar& bar);
