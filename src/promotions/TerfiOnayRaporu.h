#pragma once
// What the layouts of the promotion approval lists and the seniority pay list have in common: the
// preview prepared when the layout is made, the page settings saved under the layout's name
// applied at the start of each run, the ticked rows of the list's grid in grid order, each printed
// person an entry of the preview's contents (when a field is named for it), "&Kapat" at the end,
// the toolbar's exports under the layout's export name, and Esc closing the preview.

#include "common/ListeRaporu.h"
#include "platform/grid/Sheet.h"

class TerfiOnayRaporu : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  // `icerikAlani`: the field whose text becomes the contents entry of each printed row (empty: none).
  TerfiOnayRaporu(const QString& ad, const mvx::grid::Sheet& tablo, int isaretSutunu, const QString& disaAktarmaAdi,
                  const QString& icerikAlani, QObject* parent = nullptr);

  // The layout's own start of a run, after the page settings.
  virtual void onBasla() {}

  void listeBasladi() final;
  void reportEnd() override;

 private:
  QString disaAktarmaAdi_;
};
