#pragma once

class QApplication;
class QWidget;

// The look of every window: borderless, a dark top bar, flat green button panels
// with bold black text. One style sheet for the whole program.
namespace AppStyle {

void aplicar(QApplication &application);
// Marks a button as a flat panel of the program's look (hand cursor included).
void painel(QWidget *button);
// Makes a widget a borderless top-level window.
void semBorda(QWidget *window);

} // namespace AppStyle
