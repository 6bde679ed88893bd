/*
 * Builds three list screens and carries their tick boxes into the lists that print them. Every
 * screen inherits the holder of its list before its form base, so the list and its grid exist when
 * the base constructor takes references into them, and they outlive the base on destruction. The
 * kind boxes travel through secenekleriAl or are read at the start of a run. The payment boxes are
 * handed a reference to the list's own choices instead, so no code here copies them.
 */
#include "deductions/ekran/IcraListeFormlari.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"

using IcraListeleri::IcraNafakaListesi;

namespace IcraListeFormlariDetay {

// The institutions are loaded in the holder's constructor because KurumListeFormu reads the grid's
// column count while it is being built.
KrmListe::KrmListe() {
  Komut::Calistir(QStringLiteral("frmKrmIcraNafakaListesi:KurumYukle"),
                  [this] { liste.kurumSecimi().KurumYukle(durum().SabitDb); });
}

// Loaded before the form base for the same reason as in KrmListe.
KrmBilgiListe::KrmBilgiListe() {
  Komut::Calistir(QStringLiteral("frmKrmIcraNafakaBilgiListesi:KurumYukle"),
                  [this] { liste.kurumSecimi().KurumYukle(durum().SabitDb, false); });
}

}  // namespace IcraListeFormlariDetay

namespace {

// The tick is set before a caller can connect to the box, so the starting state reaches no slot. A
// form that mirrors the boxes into its list must therefore read them once itself.
QCheckBox* kutu(QWidget* sahip, QBoxLayout* duzen, const QString& ad, const QString& yazi, bool isaretli) {
  auto* k = new QCheckBox(yazi, sahip);
  k->setObjectName(ad);
  k->setChecked(isaretli);
  duzen->addWidget(k, 0, Qt::AlignLeft);
  return k;
}

// The frame "Liste Seçimi" with "İcra" and "Nafaka", both ticked.
QGroupBox* listeSecimi(QWidget* sahip, QCheckBox*& icra, QCheckBox*& nafaka) {
  // The boxes come back through the two references, which are the form's own members, so
  // connecting to them must wait until this has returned. The frame is not placed in a layout
  // here; the caller does that.
  auto* c = new QGroupBox(QStringLiteral("Liste Seçimi"), sahip);
  c->setObjectName(QStringLiteral("fraListeSecimi"));
  auto* d = new QVBoxLayout(c);
  icra = kutu(c, d, QStringLiteral("chk_Icra"), QStringLiteral("İcra"), true);
  nafaka = kutu(c, d, QStringLiteral("chk_Nafaka"), QStringLiteral("Nafaka"), true);
  d->addStretch(1);
  return c;
}

}  // namespace

// ---- frmIcraNafakaListesi ---------------------------------------------------------------------

frmIcraNafakaListesi::frmIcraNafakaListesi(const EkranHaklari&, bool sadeMenu, QWidget* parent)
    : Liste(durum().donem), ListeFormu(Liste::liste, kBaslik, parent) {
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), IcraNafakaListesi::pNo);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), IcraNafakaListesi::pTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), IcraNafakaListesi::pAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), IcraNafakaListesi::pSoyadAd);

  // Fills chk_Icra and chk_Nafaka, which secenekleriAl reads without a null test. The same holds
  // for tip2 below, so the first call to it has to stay at the end of the constructor.
  QGroupBox* secim = listeSecimi(this, chk_Icra, chk_Nafaka);
  auto* tip = new QGroupBox(QStringLiteral("Liste Tipi"), this);
  tip->setObjectName(QStringLiteral("fraListeTipi"));
  auto* tipDuzeni = new QVBoxLayout(tip);
  tip1 = new QRadioButton(QStringLiteral("Tip1"), tip);
  tip1->setObjectName(QStringLiteral("OPT_LISTE_TIPI_0"));
  tip2 = new QRadioButton(QStringLiteral("Tip2"), tip);
  tip2->setObjectName(QStringLiteral("OPT_LISTE_TIPI_1"));
  tip1->setChecked(true);
  tipDuzeni->addWidget(tip1);
  tipDuzeni->addWidget(tip2);
  tipDuzeni->addStretch(1);
  // The two frames are stacked in one widget so that secenekSirasi receives them as a single
  // column next to the payments frame.
  auto* solSutun = new QWidget(this);
  auto* sol = new QVBoxLayout(solSutun);
  sol->setContentsMargins(0, 0, 0, 0);
  sol->addWidget(secim);
  sol->addWidget(tip);

  // The payments with the extra-lesson part of a split January or July ("TÜMÜ" chosen).
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.ekders = true;
  k.ekdersAyiSecenegi = 2;
  k.tekCerceve = true;
  kaynak = new MaasSecenekKutulari(this, durum().donem, liste().secenekler().kaynak, k);
  FRA_AY_SECIMI = kaynak->FRA_AY_SECIMI;
  // front() needs at least one frame in the list.
  BordroKutulari::secenekSirasi(*this, {solSutun, kaynak->cerceveler().front()});

  aralikKutulariEkle(QStringLiteral("txtPersonelBaslangic"), QStringLiteral("txtPersonelBitis"),
                     mvx::liste::ListeSecimi::KilitliHucre::Dahil);
  // The boxes are found by the object names given to aralikKutulariEkle just above. Both calls
  // must use the same names and stay in this order, or the pointers are null when the texts are
  // set.
  auto* baslangic = findChild<QLineEdit*>(QStringLiteral("txtPersonelBaslangic"));
  auto* bitis = findChild<QLineEdit*>(QStringLiteral("txtPersonelBitis"));
  // The range starts as the whole list: with 250 person rows the boxes read 1 and 250.
  baslangic->setText(QStringLiteral("1"));
  bitis->setText(QString::number(liste().personel().maxRows()));
  // "Tümü İşaretli" also sets the end to the last row, "Tümü İşaretsiz" the start to 0.
  connect(findChild<QPushButton*>(QStringLiteral("Cmd_Isaretli")), &QPushButton::clicked, this,
          [this, bitis] { bitis->setText(QString::number(liste().personel().maxRows())); });
  // The ticks are cleared after the start box is written, so if the new text touches the
  // selection, the clearing still has the last word.
  connect(findChild<QPushButton*>(QStringLiteral("Cmd_Isaretsiz")), &QPushButton::clicked, this, [this, baslangic] {
    baslangic->setText(QStringLiteral("0"));
    liste().secim().tumunuIsaretle(false);
  });

  if (sadeMenu) kaynak->sadeMenuVarsayilanlari();
  for (QCheckBox* c : {chk_Icra, chk_Nafaka}) connect(c, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  // Listening to tip2 alone is enough. The two radio buttons share a parent and exclude each
  // other, so choosing Tip1 unticks tip2 and this slot then stores false.
  connect(tip2, &QRadioButton::toggled, this, [this] { secenekleriAl(); });
  // The boxes got their first state before they were connected, so this call brings the list into
  // step with them.
  secenekleriAl();
}

// Writes straight into the list's choices through the reference. The payments are left out because
// kaynak was given its own part of the same choices.
void frmIcraNafakaListesi::secenekleriAl() {
  IcraListeleri::Secenekler& s = liste().secenekler();
  s.icra = chk_Icra->isChecked();
  s.nafaka = chk_Nafaka->isChecked();
  s.tip2 = tip2->isChecked();
}

// ---- frmKrmIcraNafakaListesi ------------------------------------------------------------------

frmKrmIcraNafakaListesi::frmKrmIcraNafakaListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmListe(),
      KurumListeFormu(haklar, IcraListeleri::KrmIcraNafakaListesi::kListeAdi, kBaslik, KrmListe::liste.kurumSecimi().kurumlar(),
                      KrmListe::liste.kurumSecimi().secim(), 3, parent) {
  // Has to follow the base constructor, which creates the grid that kurumTablosu() returns.
  kurumTablosu()->sheet().setColHidden(IcraListeleri::KurumSecimi::kEmail, true);
  secenekDuzeni()->addWidget(listeSecimi(secenekCercevesi(), chk_Icra, chk_Nafaka));
  // Over institutions the extra lessons are those of the month itself: no part to choose.
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.ekders = true;
  k.ekdersAyi = false;
  k.tekCerceve = true;
  kaynak = new MaasSecenekKutulari(secenekCercevesi(), durum().donem, liste().secenekler().kaynak, k);
  secenekDuzeni()->addWidget(kaynak->cerceveler().front());
  // The stretch goes in last so that the frames stay at the top when the window is taller than
  // they need.
  secenekDuzeni()->addStretch(1);
  for (QCheckBox* c : {chk_Icra, chk_Nafaka}) connect(c, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  secenekleriAl();
}

// There is no list type to choose on this screen, so tip2 is left as the list set it.
void frmKrmIcraNafakaListesi::secenekleriAl() {
  IcraListeleri::Secenekler& s = liste().secenekler();
  s.icra = chk_Icra->isChecked();
  s.nafaka = chk_Nafaka->isChecked();
}

// Reached from Yazdir_Click of the base while the progress frame is running. The boxes are read
// once more so that the run matches what is ticked, and the period is taken at the moment of the
// run.
IcraListeleri::KrmSonuc frmKrmIcraNafakaListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  secenekleriAl();
  return liste().Yazdir(durum().donem, nusha, ilerleme);
}

// ---- frmKrmIcraNafakaBilgiListesi -------------------------------------------------------------

frmKrmIcraNafakaBilgiListesi::frmKrmIcraNafakaBilgiListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmBilgiListe(),
      KurumListeFormu(haklar, IcraListeleri::KrmIcraNafakaBilgiListesi::kListeAdi, kBaslik,
                      KrmBilgiListe::liste.kurumSecimi().kurumlar(), KrmBilgiListe::liste.kurumSecimi().secim(), 3, parent) {
  // The boxes are not connected to anything here. Until a run starts, the list's own icra and
  // nafaka can differ from what is ticked.
  secenekDuzeni()->addWidget(listeSecimi(secenekCercevesi(), chk_Icra, chk_Nafaka));
  secenekDuzeni()->addStretch(1);
}

// The two flags are members of this list itself, not of a Secenekler object, and this is where the
// form sets them.
IcraListeleri::KrmSonuc frmKrmIcraNafakaBilgiListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  liste().icra = chk_Icra->isChecked();
  liste().nafaka = chk_Nafaka->isChecked();
  return liste().Yazdir(durum().donem, nusha, ilerleme);
}
