#include "platform/report/Report.h"
#include "platform/report/RunObserver.h"

#include "platform/report/Format.h"
#include "platform/report/Painter.h"

#include <QCoreApplication>
#include <algorithm>

namespace rpt {

// ---- layout ------------------------------------------------------------------------------------

Report::Report(const QString& name, QObject* parent) : QObject(parent), name_(name) {
  const auto make = [this](SectionKind kind, const char* sectionName) {
    sections_.push_back(std::unique_ptr<Section>(new Section(kind, QString::fromLatin1(sectionName), this)));
    return sections_.back().get();
  };
  make(SectionKind::ReportHeader, "ReportHeader");
  make(SectionKind::PageHeader, "PageHeader");
  detail_ = make(SectionKind::Detail, "Detail");
  make(SectionKind::PageFooter, "PageFooter");
  make(SectionKind::ReportFooter, "ReportFooter");
}

Report::~Report() = default;

std::pair<Section&, Section&> Report::addGroup(const QString& headerName, const QString& footerName) {
  const auto detailAt = std::find_if(sections_.begin(), sections_.end(),
                                     [this](const auto& s) { return s.get() == detail_; });
  auto header = std::unique_ptr<Section>(new Section(SectionKind::GroupHeader, headerName, this));
  auto footer = std::unique_ptr<Section>(new Section(SectionKind::GroupFooter, footerName, this));
  Section* h = header.get();
  Section* f = footer.get();
  // The new level is the innermost: its header goes right above the detail, its footer right below.
  auto at = sections_.insert(detailAt, std::move(header));
  sections_.insert(at + 2, std::move(footer));
  groupHeaders_.push_back(h);
  groupFooters_.push_back(f);
  return {*h, *f};
}

Section* Report::section(const QString& name) const {
  for (const auto& s : sections_)
    if (s->name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
  return nullptr;
}

void Report::registerControl(Control& control) {
  const QString key = control.name().toCaseFolded();
  if (key.isEmpty() || controls_.contains(key))
    throw std::invalid_argument("report control name empty or already taken: " + control.name().toStdString());
  controls_.insert(key, &control);
  byName_.insert(control.name(), &control);
}

Control* Report::control(const QString& name) const {
  // Reports fill their controls row after row by the names they gave them: those are found as
  // written, without making a folded copy of the name each time.
  if (Control* c = byName_.value(name)) return c;
  return controls_.value(name.toCaseFolded());
}

Control& Report::ctl(const QString& name) const {
  if (Control* c = control(name)) return *c;
  throw std::out_of_range("no report control named " + name.toStdString() + " in " + name_.toStdString());
}

void Report::setDataSource(std::unique_ptr<DataSource> source) {
  source_ = std::move(source);
  if (source_) dataMode_ = DataMode::Bound;
}

QVariant Report::summaryValue(const Control& control) const {
  if (control.summaryType == SummaryType::PageNumber) return pageNumber_;
  if (control.summaryType == SummaryType::None) return {};
  return QVariant::fromValue(Para::fromTenThousandths(sums_.value(&control)));
}

void Report::addTocEntry(const QString& text) {
  // The page being laid out is the next one to be appended to the document.
  const int index = running_ ? document_.count() : std::max(0, document_.count() - 1);
  document_.addTocEntry(text, index);
}

void Report::stop() {
  if (running_) stopRequested_ = true;
}

void Report::restart() {
  if (running_) {
    restartRequested_ = true;
    stopRequested_ = true;
  } else {
    run();
  }
}

void Report::close() {
  stop();
  emit closeRequested();
}

// ---- the run -----------------------------------------------------------------------------------

class Report::Runner {
 public:
  explicit Runner(Report& report) : r_(report), doc_(report.document_) {}
  // Returns true when the run was stopped.
  bool execute();

 private:
  void openPage();
  void closePage();
  void newPage() { closePage(); openPage(); }
  void makeRoom(Twips height, bool& breakBefore);
  void band(Section& s);
  void placeOpeningBand(Section& s);
  void render(Section& s, Twips top, Twips height);
  void placeFlowing(Section& s, const Control& flowing);
  Twips measure(const Section& s) const;
  void bind(Section& s);
  void groupBreaks(bool first);
  void accumulate();
  void precomputeGrandTotals();
  void checkNames() const;
  std::optional<QVariant> lookup(const QString& field) const;
  static void raise(const std::function<void()>& event) { if (event) event(); }
  static bool counts_as_body(SectionKind k) {
    return k == SectionKind::Detail || k == SectionKind::GroupFooter || k == SectionKind::ReportFooter;
  }

  Report& r_;
  Document& doc_;
  DataSource* source_ = nullptr;

  Page page_;
  bool pageOpen_ = false;
  PageSettings::Area area_{};
  Twips y_ = 0;             // next free line on the page
  Twips limit_ = 0;         // bottom of the body (page footer's reserve excluded)
  Twips footerReserve_ = 0;
  int bandsPlaced_ = 0;     // bands placed on this page after its opening bands
  bool pageHasBody_ = false;
  bool pendingAfter_ = false;
  bool reportHeaderDone_ = false;

  std::vector<QString> keys_;        // group keys of the previous record, outermost first
  std::vector<Control*> summaries_;  // Sum controls of all sections
  std::vector<Control*> precomputed_;
};

std::optional<QVariant> Report::Runner::lookup(const QString& field) const {
  if (const Field* f = r_.fields_.find(field)) return f->value;
  if (source_ && !source_->eof() && source_->hasColumn(field)) return source_->value(field);
  return std::nullopt;
}

void Report::Runner::bind(Section& s) {
  for (const auto& c : s.controls_) {
    if (c->kind() != ControlKind::TextBox) continue;
    switch (c->summaryType) {
      case SummaryType::PageNumber:
        c->text = formatValue(r_.pageNumber_, c->outputFormat);
        break;
      case SummaryType::GrandTotal:
      case SummaryType::SubTotal:
        c->text = formatValue(QVariant::fromValue(Para::fromTenThousandths(r_.sums_.value(c.get()))),
                              c->outputFormat);
        break;
      case SummaryType::None:
        if (!c->dataField.isEmpty())
          if (auto v = lookup(c->dataField)) c->text = formatValue(*v, c->outputFormat);
        break;
    }
  }
}

void Report::Runner::openPage() {
  ++r_.pageNumber_;
  r_.pageStart();
  page_ = Page::blank(r_.page_);
  page_.layout = r_.name();
  area_ = r_.page_.usableArea();
  y_ = area_.top;
  const Section& footer = r_.pageFooter();
  footerReserve_ = footer.visible ? std::max(0, footer.height) : 0;
  limit_ = std::max(area_.top, area_.bottom - footerReserve_);
  pageOpen_ = true;
  bandsPlaced_ = 0;
  pageHasBody_ = false;
  if (!reportHeaderDone_) {
    reportHeaderDone_ = true;
    placeOpeningBand(r_.reportHeader());
  }
  placeOpeningBand(r_.pageHeader());
}

// Report and page headers: placed where the page starts, without fit checks.
void Report::Runner::placeOpeningBand(Section& s) {
  bind(s);
  raise(s.onFormat);
  raise(s.onBeforePrint);
  if (!s.visible) return;
  const Twips h = measure(s);
  render(s, y_, h);
  y_ += h;
  if (s.newPage == NewPage::After || s.newPage == NewPage::BeforeAfter) pendingAfter_ = true;
  raise(s.onAfterPrint);
}

void Report::Runner::closePage() {
  Section& footer = r_.pageFooter();
  bind(footer);
  raise(footer.onFormat);
  raise(footer.onBeforePrint);
  if (footer.visible) {
    const Twips h = std::max(0, footer.height);
    const Twips top = footerReserve_ > 0 ? area_.bottom - footerReserve_ : area_.bottom - h;
    render(footer, top, h);
    raise(footer.onAfterPrint);
  }
  pageOpen_ = false;
  doc_.pages_.push_back(std::move(page_));
  page_ = Page();
  doc_.emitPageAdded(doc_.count() - 1);
  if (r_.interactive_) QCoreApplication::processEvents();
}

void Report::Runner::makeRoom(Twips height, bool& breakBefore) {
  if (!pageOpen_) openPage();
  const bool realise = pendingAfter_ || (breakBefore && pageHasBody_);
  breakBefore = false;  // a "before" at the top of a page is satisfied as it is
  if (realise) {
    pendingAfter_ = false;
    newPage();
  }
  if (y_ + height > limit_ && bandsPlaced_ > 0) newPage();
}

Twips Report::Runner::measure(const Section& s) const {
  Twips h = std::max(0, s.height);
  for (const auto& c : s.controls_) {
    if (!c->visible) continue;
    const bool rich = c->kind() == ControlKind::RichText;
    if (!(rich || (c->canGrow && c->kind() != ControlKind::Line && c->kind() != ControlKind::Box))) continue;
    const Twips need = textHeight(c->font, c->text, c->width, rich || c->wordWrap);
    if (need > c->height) h = std::max(h, c->top + need + std::max(0, s.height - c->top - c->height));
  }
  return h;
}

void Report::Runner::render(Section& s, Twips top, Twips h) {
  const Twips x0 = area_.left;
  for (const auto& cp : s.controls_) {
    Control& c = *cp;
    if (!c.visible) continue;
    switch (c.kind()) {
      case ControlKind::Line:
        page_.items.push_back({s.name(), c.name(), LineItem{{x0 + c.left, top + c.top}, {x0 + c.x2, top + c.y2}, c.lineWeight}});
        break;
      case ControlKind::Box:
        page_.items.push_back({s.name(), c.name(), BoxItem{{x0 + c.left, top + c.top, c.width, c.height}, c.lineWeight}});
        break;
      default: {
        if (c.summaryType == SummaryType::PageNumber) c.text = formatValue(r_.pageNumber_, c.outputFormat);
        if (c.text.isEmpty() && !c.border.any()) break;
        const bool rich = c.kind() == ControlKind::RichText;
        Twips ch = c.height;
        if (rich || c.canGrow) ch = std::max(ch, h - c.top - std::max(0, s.height - c.top - c.height));
        ch = std::min(ch, h - c.top);  // band geometry is fixed: clip to the band
        if (ch <= 0 || c.width <= 0) break;
        TextItem t;
        t.rect = QRect(x0 + c.left, top + c.top, c.width, ch);
        t.text = c.text;
        t.font = c.font;
        t.hAlign = c.hAlign;
        t.vAlign = c.vAlign;
        t.wrap = rich || c.wordWrap;
        t.border = c.border;
        if (!rich) {
          fitNumber(t);
          fitText(t);
        }
        page_.items.push_back({s.name(), c.name(), std::move(t)});
      }
    }
  }
}

// A band whose rich text runs past the page bottom: the text continues on the next pages, each
// continuation at the top of the body, below the page header.
void Report::Runner::placeFlowing(Section& s, const Control& flowing) {
  const QStringList lines = wrapLines(flowing.font, flowing.text, flowing.width);
  const Twips lh = std::max(1, lineHeight(flowing.font));
  const Twips bottomPad = std::max(0, s.height - flowing.top - flowing.height);
  int next = 0;
  bool first = true;
  while (next < lines.size()) {
    const Twips top = first ? flowing.top : 0;
    const int fit = std::max(1, int((limit_ - y_ - top) / lh));
    const int n = std::min<int>(fit, int(lines.size()) - next);
    TextItem t;
    t.rect = QRect(area_.left + flowing.left, y_ + top, flowing.width, n * lh);
    t.text = lines.mid(next, n).join(u'\n');
    t.font = flowing.font;
    t.hAlign = flowing.hAlign;
    t.wrap = false;
    t.border = flowing.border;
    page_.items.push_back({s.name(), flowing.name(), std::move(t)});
    y_ += top + n * lh;
    next += n;
    first = false;
    if (next < lines.size()) newPage();
  }
  y_ += bottomPad;
}

void Report::Runner::band(Section& s) {
  bool before = s.newPage == NewPage::Before || s.newPage == NewPage::BeforeAfter;
  if (s.visible) makeRoom(std::max(0, s.height), before);
  bind(s);
  raise(s.onFormat);
  raise(s.onBeforePrint);
  if (!s.visible) return;
  const Twips h = measure(s);
  makeRoom(h, before);

  const Control* flowing = nullptr;
  if (y_ + h > limit_)
    for (const auto& c : s.controls_)
      if (c->visible && c->kind() == ControlKind::RichText) { flowing = c.get(); break; }
  if (flowing) {
    // Everything but the flowing text is placed with the band's first part.
    const size_t before_items = page_.items.size();
    render(s, y_, std::max(0, s.height));
    // Drop the rich text rendered with the band; it is laid out in parts below.
    auto& items = page_.items;
    items.erase(std::remove_if(items.begin() + before_items, items.end(),
                               [&](const Item& it) { return it.name == flowing->name(); }),
                items.end());
    placeFlowing(s, *flowing);
  } else {
    render(s, y_, h);
    y_ = std::min(y_ + h, std::max(limit_, y_));  // a clipped oversize band fills the page, no more
  }
  ++bandsPlaced_;
  if (counts_as_body(s.kind())) pageHasBody_ = true;
  if (s.newPage == NewPage::After || s.newPage == NewPage::BeforeAfter) pendingAfter_ = true;
  raise(s.onAfterPrint);
}

void Report::Runner::groupBreaks(bool first) {
  const int levels = r_.groupCount();
  std::vector<QString> keys(static_cast<size_t>(levels));
  for (int i = 0; i < levels; ++i) {
    const QString& field = r_.groupHeader(i).dataField;
    if (!field.isEmpty())
      if (auto v = lookup(field)) keys[size_t(i)] = v->toString();
  }
  int broken = first ? 0 : levels;
  for (int i = 0; i < levels && !first; ++i)
    if (keys[size_t(i)] != keys_[size_t(i)]) { broken = i; break; }
  keys_ = std::move(keys);
  if (broken == levels) return;
  if (!first)
    for (int i = levels - 1; i >= broken; --i) band(r_.groupFooter(i));
  for (int i = broken; i < levels; ++i) {
    Section& header = r_.groupHeader(i);
    for (Control* c : summaries_)
      if (c->summaryType == SummaryType::SubTotal &&
          c->summaryGroup.compare(header.name(), Qt::CaseInsensitive) == 0)
        r_.sums_[c] = 0;
    band(header);
  }
}

void Report::Runner::accumulate() {
  for (Control* c : summaries_) {
    if (std::find(precomputed_.begin(), precomputed_.end(), c) != precomputed_.end()) continue;
    if (auto v = lookup(c->dataField))
      if (auto n = parseNumber(*v)) r_.sums_[c] = (Para::fromTenThousandths(r_.sums_.value(c)) + *n).tenThousandths();
  }
}

// A grand total that does not run (the report's total) is known before the first band when the
// report is bound: it is summed over the source in advance, so it is right wherever it stands.
void Report::Runner::precomputeGrandTotals() {
  for (Control* c : summaries_)
    if (c->summaryType == SummaryType::GrandTotal && c->summaryRunning == SummaryRunning::None &&
        source_->hasColumn(c->dataField))
      precomputed_.push_back(c);
  if (precomputed_.empty()) return;
  for (source_->moveFirst(); !source_->eof(); source_->moveNext())
    for (Control* c : precomputed_)
      if (auto n = parseNumber(source_->value(c->dataField)))
        r_.sums_[c] = (Para::fromTenThousandths(r_.sums_.value(c)) + *n).tenThousandths();
}

// A mistyped name would go unnoticed: a field that names nothing prints nothing, a group keyed by
// it never breaks, and a sub-total of a group that does not exist never restarts (it becomes a
// running total). Such a layout does not run.
void Report::Runner::checkNames() const {
  const auto known = [this](const QString& name) {
    return r_.fields_.find(name) != nullptr || (source_ && source_->hasColumn(name));
  };
  const auto isGroupHeader = [this](const QString& name) {
    return std::any_of(r_.groupHeaders_.begin(), r_.groupHeaders_.end(),
                       [&](const Section* h) { return h->name().compare(name, Qt::CaseInsensitive) == 0; });
  };
  for (const auto& s : r_.sections_) {
    if (s->kind() == SectionKind::GroupHeader && !s->dataField.isEmpty() && !known(s->dataField))
      throw LayoutError(QStringLiteral("%1 raporunda %2 grubunun veri alanı \"%3\" bulunamadı.")
                            .arg(r_.name_, s->name(), s->dataField));
    for (const auto& c : s->controls_) {
      if (c->kind() != ControlKind::TextBox) continue;
      const bool sum = c->summaryType == SummaryType::GrandTotal || c->summaryType == SummaryType::SubTotal;
      if (c->summaryType != SummaryType::PageNumber && !c->dataField.isEmpty() && !known(c->dataField))
        throw LayoutError(QStringLiteral("%1 raporunda %2 kutusunun veri alanı \"%3\" bulunamadı.")
                              .arg(r_.name_, c->name(), c->dataField));
      if (sum && !c->summaryGroup.isEmpty() && !isGroupHeader(c->summaryGroup))
        throw LayoutError(QStringLiteral("%1 raporunda %2 kutusunun özet grubu \"%3\" bulunamadı.")
                              .arg(r_.name_, c->name(), c->summaryGroup));
    }
  }
}

bool Report::Runner::execute() {
  doc_.clear();
  r_.sums_.clear();
  r_.pageNumber_ = 0;
  emit r_.runStarted();
  r_.reportStart();
  r_.dataInitialize();

  for (const auto& s : r_.sections_)
    for (const auto& c : s->controls_)
      if (c->summaryType == SummaryType::GrandTotal || c->summaryType == SummaryType::SubTotal)
        summaries_.push_back(c.get());

  const DataMode mode = r_.dataMode_ == DataMode::Bound && !r_.source_ ? DataMode::None : r_.dataMode_;
  if (mode == DataMode::Bound) {
    source_ = r_.source_.get();
    source_->open();
  }
  try {
    checkNames();
  } catch (...) {
    if (source_) source_->close();
    throw;
  }
  if (mode == DataMode::Bound) {
    precomputeGrandTotals();
    source_->moveFirst();
  }

  bool stopped = false;
  int records = 0;
  for (;; ++records) {
    if (r_.stopRequested_) {
      stopped = true;
      break;
    }
    bool eof = false;
    if (mode == DataMode::None) {
      eof = records > 0;
    } else {
      if (mode == DataMode::Bound) eof = source_->eof();
      r_.fetchData(eof);
    }
    if (eof) break;
    groupBreaks(records == 0);
    accumulate();
    band(r_.detail());
    if (mode == DataMode::Bound) source_->moveNext();
  }

  if (!stopped) {
    if (records > 0)
      for (int i = r_.groupCount() - 1; i >= 0; --i) band(r_.groupFooter(i));
    band(r_.reportFooter());
  }
  if (pageOpen_) closePage();
  if (source_) source_->close();
  // A layout drawn to the edge of its paper, or wider than the paper, is put inside the margin
  // no printer can print in; the viewer showed its pages as they came and shows them again.
  if (fitIntoPrintableArea(doc_)) doc_.commit();
  return stopped;
}

namespace {

RunObserver& runObserver() {
  static RunObserver observer;
  return observer;
}

}  // namespace

void setRunObserver(RunObserver observer) { runObserver() = std::move(observer); }

void Report::run() {
  if (running_) return;
  do {
    restartRequested_ = false;
    stopRequested_ = false;
    running_ = true;
    bool stopped = false;
    try {
      Runner runner(*this);
      stopped = runner.execute();
    } catch (const LayoutError&) {
      // Ends like a stopped run before its first page, so the layout and the viewer wind up.
      running_ = false;
      stopRequested_ = restartRequested_ = false;
      stopped_ = true;
      reportEnd();
      emit runFinished();
      throw;
    } catch (...) {
      running_ = false;
      stopRequested_ = restartRequested_ = false;
      throw;
    }
    running_ = false;
    stopped_ = stopped;
    stopRequested_ = false;
    // A run interrupted for a restart ends in the run that replaces it.
    if (!restartRequested_) {
      reportEnd();
      if (runObserver()) runObserver()(*this);
      emit runFinished();
    }
  } while (restartRequested_);
}

}  // namespace rpt
