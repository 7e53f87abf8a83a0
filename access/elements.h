#pragma once

class QObject;
class QWidget;
class ScreenReaderView;

namespace zorvik::elements {

// The main window a control belongs to, if that window shows a view.
QWidget *windowShowingView(const QObject *object);

// Has screen readers find the window's controls through the elements made
// for them; elements the toolkit made for them while they were built give
// way.
void install(QWidget *window, ScreenReaderView *view);

} // namespace zorvik::elements
