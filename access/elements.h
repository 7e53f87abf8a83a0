#pragma once

class QWidget;
class ScreenReaderView;

namespace zorvik::elements {

// Has screen readers find the window's controls through the elements made
// for them; elements the toolkit made for them while they were built give
// way.
void install(QWidget *window, ScreenReaderView *view);

} // namespace zorvik::elements
