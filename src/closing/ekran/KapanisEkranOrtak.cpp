/*
 * Builds the small widgets and texts that the closing screens have in common. The functions create
 * child widgets under the owner passed in, so Qt's parent chain deletes them and the returned
 * pointers stay valid as long as that owner keeps them. Object names are set here because the
 * screens do not name these parts themselves. The last two functions show the refusal message and
 * turn a finished report into text.
 */
#include "closing/ekran/KapanisEkranOrtak.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Metinler.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"

namespace KapanisEkrani {

void KurumBasliklari(mvx::grid::Sheet& kurumlar) {
  kurumlar.setText(0, 1, QStringLiteral("No"));
  kurumlar.setText(0, 2, QStringLiteral("Kurum Adı"));
  kurumlar.setText(0, 3, QStringLiteral("Seç"));
  kurumlar.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer());
}

QLineEdit* saltOkunurKutu(QWidget* sahip, const QString& ad) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setReadOnly(true);
  k->setFocusPolicy(Qt::NoFocus);
  // The width comes from a sample text in the box's own font plus 16 pixels, so it follows the
  // font size.
  k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("WFARK 10W")) + 16);
  return k;
}

QGroupBox* DikkatCercevesi(QWidget* sahip, const QStringList& notlar) {
  auto* c = new QGroupBox(QStringLiteral("Dikkat Edilmesi Gerekenler"), sahip);
  c->setObjectName(QStringLiteral("fraDikkat"));
  auto* d = new QVBoxLayout(c);
  for (const QString& n : notlar) {
    auto* l = new QLabel(n, c);
    l->setWordWrap(true);
    d->addWidget(l);
  }
  return c;
}

// The owner needs its window title before this runs, as the panel takes its caption from it at the
// end. The struct just carries pointers: it may go out of scope while the widgets live on under
// the owner.
UyariCercevesi::UyariCercevesi(QWidget* sahip, const QString& aktarYazisi) {
  // A question of its screen, as the program's boxes are: under the screen's caption, without a
  // heading of its own.
  cerceve = new QGroupBox(sahip);
  cerceve->setObjectName(QStringLiteral("fraUyari"));
  auto* d = new QVBoxLayout(cerceve);
  lblUyari1 = new QLabel(cerceve);
  lblUyari1->setObjectName(QStringLiteral("lblUyari1"));
  lblUyari2 = new QLabel(cerceve);
  lblUyari2->setObjectName(QStringLiteral("lblUyari2"));
  for (QLabel* l : {lblUyari1, lblUyari2}) {
    l->setWordWrap(true);
    // Wrapping labels can be squeezed very narrow by a layout; the minimum keeps the warning
    // readable.
    l->setMinimumWidth(420);
    d->addWidget(l);
  }
  aktar = new QPushButton(aktarYazisi, cerceve);
  aktar->setObjectName(QStringLiteral("Cmd_AyAktar"));
  vazgec = new QPushButton(QStringLiteral("VAZGEÇ"), cerceve);
  vazgec->setObjectName(QStringLiteral("Command2"));
  auto* b = new QHBoxLayout;
  b->addStretch(1);
  for (QPushButton* p : {aktar, vazgec}) {
    // Without this a button in a dialog can become the default and be pressed by Enter.
    p->setAutoDefault(false);
    b->addWidget(p);
  }
  d->addLayout(b);
  cerceve->hide();
  mvx::ui::makePanel(cerceve, sahip->windowTitle(), false);
}

QPushButton* IptalDugmesi(QGroupBox* ilerlemeCercevesi) {
  auto* iptal = new QPushButton(QStringLiteral("İptal"), ilerlemeCercevesi);
  iptal->setObjectName(QStringLiteral("cmdIptal"));
  iptal->setAutoDefault(false);
  auto* satir = new QHBoxLayout;
  satir->addStretch(1);
  satir->addWidget(iptal);
  // The frame must already have a box layout for the button to get its own row; the button is
  // returned in either case.
  if (auto* d = qobject_cast<QBoxLayout*>(ilerlemeCercevesi->layout())) d->addLayout(satir);
  return iptal;
}

// The owner may be null or have an untitled window; both cases fall back to the program's name.
void YetkiYok(QWidget* sahip) {
  // Under the caption of the screen refused, else the program's name.
  const QString baslik = sahip && !sahip->window()->windowTitle().isEmpty() ? sahip->window()->windowTitle()
                                                                           : Module_Ortak::ProgramAdi();
  mvx::ui::showMessage({mvx::ui::kWriteRefusalText, baslik, mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok,
                        mvx::ui::Answer::Ok},
                       sahip);
}

QString AktarilanKurumlar(const Kapanis::KapanisRaporu& rapor) {
  QStringList satirlar;
  if (rapor.aktarilan.isEmpty()) {
    satirlar << QStringLiteral("Aktarılan kurum yok.");
  } else {
    satirlar << QStringLiteral("Aktarılan kurumlar:");
    for (const Kapanis::KurumSecimi& k : rapor.aktarilan) satirlar << QStringLiteral("  ") + Kapanis::KurumMetni(k);
  }
  // The second heading appears when something was passed over: two institutions carried and one
  // without a database give five lines, two of them headings.
  if (!rapor.veritabaniYok.isEmpty()) {
    satirlar << QStringLiteral("Çalışma yılının bordro veritabanı olmadığı için aktarılmayan kurumlar:");
    for (const Kapanis::KurumSecimi& k : rapor.veritabaniYok) satirlar << QStringLiteral("  ") + Kapanis::KurumMetni(k);
  }
  return satirlar.join(u'\n');
}

}  // namespace KapanisEkrani
