#pragma once

class QApplication;

// The application object that widgets need, on the offscreen platform so that benchmarks run
// without a display. Created on first use and kept for the whole run.
QApplication& benchApplication();
