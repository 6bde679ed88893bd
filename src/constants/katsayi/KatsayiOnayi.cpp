/*
 * Paints a month's warnings onto a screen and takes the user's confirmation of carried
 * coefficients. The first function works on what it is given, a lookup from column to box and a
 * label, so screens with different boxes can use it. The second asks, records and then reports; a
 * true result is the caller's cue to work out the warnings again and repaint.
 */
#include "constants/katsayi/KatsayiOnayi.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "common/Metinler.h"
#include "constants/YillikDegerler.h"
#include "platform/db/DbError.h"
#include "platform/message/MessageService.h"

namespace Katsayi {

void AyUyarilariniGoster(const Sabitler::AyUyarilari& u, const std::function<QWidget*(const QString&)>& alan,
                         QLabel* etiket) {
  bool bosRenkli = false, devredilenRenkli = false;
  // Only these columns are visited; a column that u names but neither list holds is not coloured.
  QStringList sutunlar = Sabitler::YasalOranSutunlari();
  for (const Sabitler::YillikSutun& y : Sabitler::YillikSutunlar()) sutunlar << QString::fromLatin1(y.sutun);
  for (const QString& sutun : sutunlar) {
    QWidget* w = alan(sutun);
    if (!w) continue;
    const bool devredilen = u.devredilenSutunlar.contains(sutun);
    // Carried wins over empty: a column in both lists turns orange and does not bring in the
    // sentence about empty boxes.
    const bool bos = !devredilen && u.bosSutunlar.contains(sutun);
    bosRenkli = bosRenkli || bos;
    devredilenRenkli = devredilenRenkli || devredilen;
    QPalette p = w->palette();
    // A default QPalette carries the application's colours, so a box that needs no colour loses
    // the one an earlier call gave it.
    p.setColor(QPalette::Base, bos ? kBosDegerRengi : devredilen ? kDevredilenKatsayiRengi : QPalette().color(QPalette::Base));
    w->setPalette(p);
  }
  QStringList satirlar = u.satirlar;
  // The boxes are already painted here. The text is cleared as well as hidden because the salary
  // coefficients screen reads it to see whether there are notes.
  if (satirlar.isEmpty()) {
    etiket->clear();
    etiket->hide();
    return;
  }
  if (bosRenkli) satirlar << QStringLiteral("Boş alanlar renkli gösterilmiştir.");
  if (devredilenRenkli) satirlar << QStringLiteral("Başka yarıyılın katsayıları turuncu gösterilmiştir.");
  etiket->setText(satirlar.join(u' '));
  QPalette p = etiket->palette();
  p.setColor(QPalette::WindowText, u.engel ? QColor(Qt::darkRed) : QPalette().color(QPalette::WindowText));
  etiket->setPalette(p);
  etiket->show();
}

bool KatsayilariOnayla(QWidget* sahip, const mvx::db::Database& bordroDb, const Sabitler::SabitBilgileri& kayit,
                       int yil, int ay, const QList<Sabitler::DevredilenKatsayi>& katsayilar) {
  using mvx::ui::Answer;
  if (katsayilar.isEmpty()) return false;
  const QString ayAdi = Module_Ortak::AyAdiGetir(ay).trimmed();
  const QString yariYil = Sabitler::YariYilAdi(yil, ay);
  const QString liste = Sabitler::DevredilenKatsayiListesi(katsayilar);
  // All five values go in through one arg() call, so a percent sign inside the list is not taken
  // for a placeholder. Month 3 gives "Ocak–Haziran" and "Ocak", month 7 "Temmuz–Aralık" and
  // "Temmuz".
  const Answer cevap = mvx::ui::showMessage(
      {QStringLiteral("%1 ayının şu katsayıları %3 yarıyılının değerleri değildir: %2.\n\n%4 katsayıları her yıl %5 "
                      "ayında yayımlanır ve maaşları değiştirir. Onaylarsanız %3 yarıyılının bu katsayıları taşıyan "
                      "aylarının maaş hesabı bu katsayılarla yapılır; yarıyılın katsayıları yayımlandığında girilip "
                      "aradaki fark ayrıca ödenmelidir.\n\nBu katsayılarla ödemek istiyor musunuz?")
           .arg(ayAdi, liste, yariYil, ay <= 6 ? QStringLiteral("Ocak–Haziran") : QStringLiteral("Temmuz–Aralık"),
                ay <= 6 ? QStringLiteral("Ocak") : QStringLiteral("Temmuz")),
       QStringLiteral("Katsayıları Onayla"), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, Answer::No},
      sahip);
  if (cevap != Answer::Yes) return false;
  // Only DbError becomes a message here; other exceptions pass on to the caller.
  try {
    Sabitler::KatsayilariOnayla(bordroDb, kayit, ay);
  } catch (const mvx::db::DbError& e) {
    mvx::ui::error(QStringLiteral("Katsayıların onayı kaydedilemedi.\n%1").arg(e.userMessage()), QStringLiteral("Uyarı"),
                   sahip);
    return false;
  }
  mvx::ui::showMessage({QStringLiteral("%1 ayının katsayıları %3 yarıyılı için onaylandı: %2.\n%3 yarıyılının bu "
                                       "katsayıları taşıyan aylarının maaş hesabı bu katsayılarla yapılabilir. "
                                       "Yarıyılın katsayıları yayımlandığında girilip aradaki fark ödenmelidir.")
                            .arg(ayAdi, liste, yariYil),
                        QStringLiteral("Katsayıları Onayla"), mvx::ui::Icon::Information},
                       sahip);
  return true;
}

}  // namespace Katsayi
