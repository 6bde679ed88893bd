#pragma once
// The layout model: sections in band order, the named controls they hold, and the report's
// fields. Everything is plain data that a layout may change at any time, at design time in its
// constructor or at run time in its events; the run reads it as each band is laid out.

#include "platform/report/Units.h"

#include <QPoint>
#include <QRect>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace rpt {

class Report;
class Section;

enum class ControlKind { Label, TextBox, Line, Box, RichText };

// Only Sum is supported. PageNumber makes a text box print the running page number.
enum class SummaryType { None = 0, GrandTotal = 1, SubTotal = 2, PageNumber = 3 };
enum class SummaryRunning { None = 0, Group = 1, All = 2 };

// The look of a caption or field set in one go when it is added: font size and weight, the two
// alignments, wrapping, and a frame on all four sides of the standard weight (15 twips). The
// family, italics, underline and a partial frame are left as they are; set them on the control.
struct TextStyle {
  double size = 10;  // points
  bool bold = false;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Middle;
  bool wordWrap = false;
  bool framed = false;
};

class Control {
 public:
  ControlKind kind() const { return kind_; }
  const QString& name() const { return name_; }
  Section& section() const { return *section_; }

  // Position and size relative to the band's top-left corner. A Line runs from (left, top) to
  // (x2, y2).
  Twips left = 0, top = 0, width = 1440, height = 255;
  Twips x2 = 0, y2 = 0;
  Twips lineWeight = 15;  // Line and Box

  bool visible = true;
  bool wordWrap = true;
  bool canGrow = false;   // the band grows to the text's height (RichText always grows)

  QString text;           // caption of a Label, text of a TextBox or RichText
  // TextBox: the field or source column whose value the box shows (or sums), formatted with
  // outputFormat (number masks: "#,##0.00", "0.000000", "###,###" ...).
  QString dataField;
  QString outputFormat;

  Font font;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  Borders border;

  SummaryType summaryType = SummaryType::None;
  SummaryRunning summaryRunning = SummaryRunning::None;
  QString summaryGroup;   // name of the group header whose group a Group-running sum restarts with

  QRect rect() const { return {left, top, width, height}; }
  void setRect(const QRect& r) { left = r.x(); top = r.y(); width = r.width(); height = r.height(); }

 private:
  friend class Section;
  Control(ControlKind kind, QString name, Section* section)
      : kind_(kind), name_(std::move(name)), section_(section) {}
  ControlKind kind_;
  QString name_;
  Section* section_;
};

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
enum class NewPage { None, Before, After, BeforeAfter };

class Section {
 public:
  SectionKind kind() const { return kind_; }
  const QString& name() const { return name_; }
  Report& report() const { return *report_; }

  Twips height = 0;       // fixed band height; negative counts as 0
  bool visible = true;
  NewPage newPage = NewPage::None;
  QString dataField;      // group headers: the field or column the group is keyed by; empty = one group

  // Adds a control at design or run time (before the band is laid out). Names are unique within
  // the report, compared case-insensitively; a taken name throws std::invalid_argument.
  Control& add(ControlKind kind, const QString& name);
  Control& addLabel(const QString& name, const QRect& r, const QString& caption = {});
  Control& addText(const QString& name, const QRect& r, const QString& dataField = {});
  // The same with the given look (the text box bound to no field).
  Control& addLabel(const QString& name, const QRect& r, const QString& caption, const TextStyle& style);
  Control& addText(const QString& name, const QRect& r, const TextStyle& style);
  Control& addLine(const QString& name, QPoint a, QPoint b);
  Control& addBox(const QString& name, const QRect& r);
  Control& addRichText(const QString& name, const QRect& r);

  int count() const { return int(controls_.size()); }
  Control& at(int index) const { return *controls_.at(size_t(index)); }

  // Events of the band, raised by the run in this order for each placing.
  std::function<void()> onFormat, onBeforePrint, onAfterPrint;

 private:
  friend class Report;
  Section(SectionKind kind, QString name, Report* report)
      : kind_(kind), name_(std::move(name)), report_(report) {}
  SectionKind kind_;
  QString name_;
  Report* report_;
  std::vector<std::unique_ptr<Control>> controls_;
};

struct Field {
  QString name;
  QVariant value;
};

// Unbound fields of a report, found by name case-insensitively.
class Fields {
 public:
  Field& add(const QString& name);            // returns the existing field when the name is taken
  Field* find(const QString& name);
  const Field* find(const QString& name) const;
  Field& operator[](const QString& name) { return add(name); }
  int count() const { return int(fields_.size()); }
  Field& at(int index) { return fields_.at(size_t(index)); }
  void clearValues();

 private:
  std::vector<Field> fields_;  // few fields: a linear search is the fastest lookup
};

}  // namespace rpt
