#include "platform/report/ToolBar.h"

namespace rpt {

ToolBar::ToolBar() : font(QStringLiteral("Arial"), 8) {
  struct Std { ToolAction action; const char* caption; const char* tooltip; };
  // The viewer's own tools, positions 0..20. Separators stand where the original toolbar had them.
  static const Std kStd[kStandardCount] = {
      {ToolAction::Contents, "", "İçindekiler"},
      {ToolAction::Separator, "", ""},
      {ToolAction::Print, "&Yazdır", "Yazıcı'ya Gönder"},
      {ToolAction::Separator, "", ""},
      {ToolAction::Copy, "", "Kopyala"},
      {ToolAction::Separator, "", ""},
      {ToolAction::Find, "", "Bul"},
      {ToolAction::Separator, "", ""},
      {ToolAction::SinglePage, "", "Tek Sayfa"},
      {ToolAction::MultiplePages, "", "Çoklu Sayfa"},
      {ToolAction::Separator, "", ""},
      {ToolAction::ZoomOut, "", "Uzaklaştır"},
      {ToolAction::ZoomIn, "", "Yakınlaştır"},
      {ToolAction::ZoomBox, "", "Yakınlaştırma"},
      {ToolAction::Separator, "", ""},
      {ToolAction::PreviousPage, "", "Sayfa Geri"},
      {ToolAction::NextPage, "", "Sayfa İleri"},
      {ToolAction::PageNumber, "", "Sayfa No"},
      {ToolAction::Separator, "", ""},
      {ToolAction::Back, "", "Geri"},
      {ToolAction::Forward, "", "İleri"},
  };
  for (int i = 0; i < kStandardCount; ++i) {
    Tool t;
    t.index = i;
    t.action = kStd[i].action;
    t.caption = QString::fromUtf8(kStd[i].caption);
    t.tooltip = QString::fromUtf8(kStd[i].tooltip);
    tools_.push_back(std::move(t));
  }
}

Tool& ToolBar::add(const QString& caption) {
  Tool t;
  t.index = count();
  t.caption = caption;
  tools_.push_back(std::move(t));
  return tools_.back();
}

Tool* ToolBar::find(const QString& caption) {
  for (Tool& t : tools_)
    if (t.caption == caption) return &t;
  return nullptr;
}

Tool* ToolBar::find(ToolAction action) {
  for (Tool& t : tools_)
    if (t.action == action) return &t;
  return nullptr;
}

}  // namespace rpt
