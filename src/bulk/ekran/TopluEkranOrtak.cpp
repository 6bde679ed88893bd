/*
 * Helpers the bulk screens call around a run: a refusal box, grid headings, the question that
 * gates a run, and the reading of numbers out of a grid column.
 */
#include "bulk/ekran/TopluEkranOrtak.h"

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"

namespace TopluEkran {

void YetkiYok(QWidget* sahip) {
  mvx::ui::showMessage({mvx::ui::kWriteRefusalText, Module_Ortak::ProgramAdi(), mvx::ui::Icon::Warning,
                        mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                       sahip);
}

void Basliklar(mvx::grid::Sheet& tablo, const QStringList& basliklar) {
  // The sheet is widened when needed but not narrowed; three headings fill columns 1 to 3.
  if (tablo.maxCols() < basliklar.size()) tablo.setMaxCols(int(basliklar.size()));
  for (int i = 0; i < basliklar.size(); ++i) tablo.setText(0, i + 1, basliklar[i]);
}

bool SahipsizlarOnaylandi(const Donem& donem, QList<Toplu::SahipsizSatir>& sahipsizler, QWidget* sahip) {
  // The caller's list is replaced whatever the answer, and an empty one skips the question.
  sahipsizler = Toplu::SahipsizSatirlar(donem.BordroDb);
  if (sahipsizler.isEmpty()) return true;
  return mvx::ui::showMessage({Toplu::SahipsizSorusu(sahipsizler), QStringLiteral("UYARI"), mvx::ui::Icon::Warning,
                               mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                              sahip) == mvx::ui::Answer::Yes;
}

QList<qint32> Numaralar(const mvx::grid::Sheet& tablo, int sutun, const QList<int>& satirlar) {
  QList<qint32> l;
  // No rows given means the whole column, so a caller with an empty selection must not pass it
  // here.
  if (satirlar.isEmpty()) {
    for (int r = 1; r <= tablo.maxRows(); ++r) l << qint32(MGenel::NullToCurrency(tablo.text(r, sutun)).wholePart());
  } else {
    for (int r : satirlar) l << qint32(MGenel::NullToCurrency(tablo.text(r, sutun)).wholePart());
  }
  return l;
}

}  // namespace TopluEkran
