/*
 * Builds the controls of a section and keeps the fields of a report. The addX helpers all end in
 * Section::add, which creates the control, registers its name with the report and stores it; they
 * then set the few properties their kind needs. Fields is a list searched by name, where asking to
 * add a known name gives back the existing field with its value.
 */
#include "platform/report/Layout.h"

#include "platform/report/Report.h"

namespace rpt {

namespace {

void applyTextStyle(Control& c, const TextStyle& style) {
  c.font.size = style.size;
  c.font.bold = style.bold;
  c.hAlign = style.hAlign;
  c.vAlign = style.vAlign;
  c.wordWrap = style.wordWrap;
  // An unframed style leaves the border as it is and does not clear one set before.
  if (style.framed) c.border = {true, true, true, true, 15};
}

}  // namespace

Control& Section::add(ControlKind kind, const QString& name) {
  auto control = std::unique_ptr<Control>(new Control(kind, name, this));
  // Registration comes before storing: if it throws, the unique_ptr frees the control and the
  // section is unchanged.
  report_->registerControl(*control);  // throws when the name is taken
  controls_.push_back(std::move(control));
  // The reference outlives later additions, because the vector moves only the pointers and not the
  // controls.
  return *controls_.back();
}

Control& Section::addLabel(const QString& name, const QRect& r, const QString& caption) {
  Control& c = add(ControlKind::Label, name);
  c.setRect(r);
  c.text = caption;
  return c;
}

Control& Section::addText(const QString& name, const QRect& r, const QString& dataField) {
  Control& c = add(ControlKind::TextBox, name);
  c.setRect(r);
  c.dataField = dataField;
  return c;
}

Control& Section::addLabel(const QString& name, const QRect& r, const QString& caption, const TextStyle& style) {
  Control& c = addLabel(name, r, caption);
  applyTextStyle(c, style);
  return c;
}

Control& Section::addText(const QString& name, const QRect& r, const TextStyle& style) {
  Control& c = addText(name, r);
  applyTextStyle(c, style);
  return c;
}

Control& Section::addLine(const QString& name, QPoint a, QPoint b) {
  Control& c = add(ControlKind::Line, name);
  // The end point lives in x2 and y2; width and height keep their defaults and do not describe the
  // line.
  c.left = a.x();
  c.top = a.y();
  c.x2 = b.x();
  c.y2 = b.y();
  return c;
}

Control& Section::addBox(const QString& name, const QRect& r) {
  Control& c = add(ControlKind::Box, name);
  c.setRect(r);
  return c;
}

Control& Section::addRichText(const QString& name, const QRect& r) {
  Control& c = add(ControlKind::RichText, name);
  c.setRect(r);
  c.font.family = QStringLiteral("Courier New");
  c.canGrow = true;
  return c;
}

Field& Fields::add(const QString& name) {
  if (Field* f = find(name)) return *f;
  // Growing the vector may move its elements, so a Field reference or pointer obtained earlier
  // must not be used after a new name is added.
  fields_.push_back(Field{name, {}});
  return fields_.back();
}

Field* Fields::find(const QString& name) {
  for (Field& f : fields_)
    if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

const Field* Fields::find(const QString& name) const {
  // The search changes nothing, so both versions can share one loop.
  return const_cast<Fields*>(this)->find(name);
}

void Fields::clearValues() {
  // Only the values go; names and order stay, so the fields can be filled again.
  for (Field& f : fields_) f.value.clear();
}

}  // namespace rpt
