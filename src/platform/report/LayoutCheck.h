#pragma once
// Checks of laid-out pages for layout tests: a layout whose boxes are too narrow for its numbers
// shows them smaller or as "#" (see fitNumber in Painter.h), and one whose boxes are too small for
// its texts at any readable size prints them past their boxes (fitText); its test should fail
// instead.
//
//   EXPECT_EQ(rpt::numbersNotFitting(report.document()), QStringList());
//   EXPECT_EQ(rpt::textsNotFitting(report.document()), QStringList());
//   EXPECT_EQ(rpt::inkNearEdges(report.document(), rpt::mmToTwips(5)), QStringList());
//   EXPECT_EQ(rpt::textsOverprinting(report.document(), {"PageHeader"}), QStringList());
//   EXPECT_EQ(rpt::textsOnRules(report.document()), QStringList());

#include "platform/report/PageModel.h"

#include <QStringList>

namespace rpt {

// Every number text of the document that does not fit its box whole, one line each:
// page, section, control, text and how it prints: "page 2 Detail fldNet \"12.345,67\" 4,5 pt" (set
// smaller) or "page 2 Detail fldNet \"1.234.567,89\" ###".
QStringList numbersNotFitting(const Document& document);

// Every other text of the document that fits its box at no readable size (printed past it), one
// line each: "page 1 PageHeader TxtAdres \"...\" 5 pt over".
QStringList textsNotFitting(const Document& document);

// Every text of the document that prints smaller than `least` points (after its fitting and the
// page's placing), one line each: "page 1 Detail TxtNet \"1.234,56\" 5 pt".
QStringList textsSmallerThan(const Document& document, double least);
// The same for one page, numbered `number` in the lines.
QStringList textsSmallerThan(const Page& page, int number, double least);

// Every item of the document whose ink comes nearer than `margin` to an edge of its paper (a rule
// with half its weight, a text's box, past it for a text printed over its box), one line each:
// "page 1 PageHeader Line3 right 0 mm".
QStringList inkNearEdges(const Document& document, Twips margin);

// Every two texts of one page whose letters print over each other, one line per pair:
// "page 1 PageHeader lblSaat1 / PageHeader lblSaat2". With `sections` given, only texts of the
// sections whose names begin with one of them ("PageHeader", "GroupHeader" ...) are compared.
QStringList textsOverprinting(const Document& document, const QStringList& sections = {});

// Every text of the document whose lines (textLines: from the marks over its capitals to its
// cedillas) touch or cross a rule of its cell: a rule of its own frame, or of any item (a frame, a
// line, a box) that runs through or along its box, with the rule's weight. One line per text and
// rule: "page 1 Detail fldAdiSoyadi \"ABDÜLKERİM ...\" on PageHeader lblAdiSoyadi bottom".
QStringList textsOnRules(const Document& document);
// The same for one page, numbered `number` in the lines.
QStringList textsOnRules(const Page& page, int number);

}  // namespace rpt
