/*
 * Two dialogs write one value, a date or an occupation code, to many ticked persons in a single
 * save. Each constructor builds its own entry area, hands it to the shared kur() for the grid and
 * buttons, then loads the list. Loading also takes a snapshot of the month's numbering, which goes
 * back with the save so that persons renumbered meanwhile are skipped and reported. Aktar changes
 * ticked grid rows only; nothing reaches the database before Kaydet, which again takes just the
 * ticked rows.
 */
#include "declarations/ekran/TopluPersonelEkranlari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Formlar.h"
#include "declarations/TopluPersonel.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"
#include "shell/tanimlar/Tanimlar.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using namespace TopluPersonel;

namespace {

// Builds the label a skipped person is reported under, such as "3. satır (ADI SOYADI)" for row 3.
// It relies on column 4 holding the name in both screens, so a new column before it must be
// allowed for here.
QString kisi(const mvx::grid::Sheet& s, int r) { return QStringLiteral("%1. satır (%2)").arg(r).arg(s.text(r, 4).trimmed()); }

}  // namespace

// ---- shared ---------------------------------------------------------------------------------

TopluPersonelEkrani::TopluPersonelEkrani(const EkranHaklari& haklar, const QString& formAdi, const QString& baslik,
                                         QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(formAdi);
  setWindowTitle(genelmodule::FormCaption(baslik));
  durum().AcilanFormAdi = formAdi;
}

// Called once by each derived constructor, after its entry widgets exist and before the first
// PersonelListele, since that uses the grid and check box created here. It loads nothing itself.
void TopluPersonelEkrani::kur(QWidget* ustBolum, int sutunSayisi, const QStringList& basliklar) {
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_ = new QCheckBox(QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), this);
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setObjectName(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"));
  // Leavers are hidden in the first list. The box is connected to clicked, which setChecked does
  // not emit, so no load starts while the screen is still being built.
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setChecked(true);
  Sp_Personel_ = new GridView(this);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  mvx::grid::Sheet& s = Sp_Personel_->sheet();
  s.setMaxCols(sutunSayisi);
  // Row 0 is the heading, so persons start at row 1. value() gives an empty heading when the list
  // has fewer texts than there are columns.
  for (int c = 1; c <= sutunSayisi; ++c) s.setText(0, c, basliklar.value(c - 1));
  // The whole sheet is made static first and the tick column is set after it; in the other order
  // the general format would cover the check boxes. Derived screens open further columns after
  // kur() for the same reason.
  s.setFormat(CellRange::all(), CellFormat::staticText());
  s.setFormat(CellRange::column(1), CellFormat::check());
  Sp_Personel_->setVisibleRowsHint(16);
  picSelect_ = mvx::ui::namedButton(this, QStringLiteral("picSelect"), QStringLiteral("Tümünü Seç"));
  picDeselect_ = mvx::ui::namedButton(this, QStringLiteral("picDeselect"), QStringLiteral("Seçimi Kaldır"));
  // The select and deselect buttons share one place in the row: each hides itself and shows the
  // other when clicked.
  picDeselect_->hide();
  auto* CmdSave = mvx::ui::namedButton(this, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* CmdExit = mvx::ui::namedButton(this, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış"));

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(ustBolum);
  auto* secim = new QHBoxLayout;
  secim->addWidget(picSelect_);
  secim->addWidget(picDeselect_);
  secim->addStretch(1);
  secim->addWidget(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_);
  ana->addLayout(secim);
  ana->addWidget(Sp_Personel_, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(CmdSave);
  dugmeler->addWidget(CmdExit);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  connect(CmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(CmdSave, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, &QCheckBox::clicked, this, [this] { PersonelListele(); });
  connect(picSelect_, &QPushButton::clicked, this, [this] {
    // Row -1 addresses the whole column, so every listed person is ticked without a loop.
    Sp_Personel_->sheet().setText(-1, 1, QStringLiteral("1"));
    picSelect_->hide();
    picDeselect_->show();
  });
  connect(picDeselect_, &QPushButton::clicked, this, [this] {
    Sp_Personel_->sheet().setText(-1, 1, QStringLiteral("0"));
    picDeselect_->hide();
    picSelect_->show();
  });
  connect(Sp_Personel_, &GridView::cellClicked, this, [this](int col, int row) {
    // A click on a heading sorts by that column. Row positions change, but the person number
    // travels in column 2 and the save reads it from there, so sorting after ticking or Aktar does
    // no harm.
    if (row == 0 && col >= 1) Sp_Personel_->sheet().sortRows({{col}});
  });
  resize(900, 640);
  genelmodule::CenterForm(this);
}

// Returns the ticked rows in ascending order, or an empty list. The tick is compared as a number,
// so only a value of exactly 1 counts. The result holds row positions, not person numbers, and
// must be used before the next sort or reload.
QList<int> TopluPersonelEkrani::isaretliSatirlar() const {
  const mvx::grid::Sheet& s = Sp_Personel_->sheet();
  QList<int> l;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (MGenel::NullToCurrency(s.text(r, 1)) == Para(1)) l << r;
  return l;
}

bool TopluPersonelEkrani::yazmaHakki() { return davranis_->requireWriteRight(); }

// Called after a successful save with the labels of the persons that were passed over. An empty
// list does nothing; otherwise the reload after the warning brings the current numbers and a new
// snapshot, and drops the ticks and unsaved entries in the grid.
void TopluPersonelEkrani::gecilenleriBildir(const QStringList& gecilenler) {
  if (gecilenler.isEmpty()) return;
  mvx::ui::warning(QStringLiteral("Aşağıdaki personellerin numaraları liste hazırlandıktan sonra başka bir kullanıcının "
                                  "işlemiyle değiştiği için onlara bir şey kaydedilmedi; listeyi yeniden getiriniz:\n") +
                       gecilenler.join(u'\n'),
                   QStringLiteral("UYARI"), this);
  PersonelListele();
}

// ---- dates ----------------------------------------------------------------------------------

Frm_TopluIseGirisCikisTarihiGirisi::Frm_TopluIseGirisCikisTarihiGirisi(const EkranHaklari& haklar, QWidget* parent)
    : TopluPersonelEkrani(haklar, kFormAdi, QStringLiteral("TOPLU İŞE GİRİŞ ÇIKIŞ TARİHİ İŞLEME"), parent) {
  auto* ust = new QWidget(this);
  auto* g = new QGridLayout(ust);
  g->setContentsMargins(0, 0, 0, 0);
  auto* turler = new QGroupBox(ust);
  auto* t = new QHBoxLayout(turler);
  // The position in this array becomes the button index, which tur() returns and the list and save
  // cast to TarihTuru. Reordering the captions alone would load and write a different date than
  // the one shown.
  const char16_t* basliklar[3] = {u"İşe İlk Giriş Tarihi", u"Kuruluşa İlk Giriş Tarihi", u"İşten Çıkış Tarihi"};
  for (int i = 0; i < 3; ++i) {
    OPT_TUR_[i] = new QRadioButton(QString::fromUtf16(basliklar[i]), turler);
    OPT_TUR_[i]->setObjectName(QStringLiteral("OPT_TUR_%1").arg(i));
    t->addWidget(OPT_TUR_[i]);
    // Column 5 shows the date of the chosen kind, so another choice needs a new list. Dates
    // transferred but not yet saved are lost with it.
    connect(OPT_TUR_[i], &QRadioButton::clicked, this, [this] { PersonelListele(); });
  }
  // Set by code, this emits no clicked signal; a reload at this point would run before kur() has
  // created the grid.
  OPT_TUR_[1]->setChecked(true);
  g->addWidget(turler, 0, 0, 1, 4);
  auto* not_ = new QLabel(QStringLiteral("SGK İşlemlerinde, Kuruluşa İlk Giriş Tarihi ve İşten Çıkış Tarihi Kullanılır."), ust);
  not_->setObjectName(QStringLiteral("lblNot"));
  g->addWidget(not_, 1, 0, 1, 4);
  W_Islem_Tarihi_ = new mvx::ui::MaskedDateEdit(ust);
  W_Islem_Tarihi_->setObjectName(QStringLiteral("W_Islem_Tarihi"));
  auto* etiket = new QLabel(QStringLiteral("Tarih"), ust);
  etiket->setBuddy(W_Islem_Tarihi_);
  auto* CMD_AKTAR = mvx::ui::namedButton(ust, QStringLiteral("CMD_AKTAR"), QStringLiteral("İşaretli Personellere Aktar"));
  g->addWidget(etiket, 2, 0);
  g->addWidget(W_Islem_Tarihi_, 2, 1);
  g->addWidget(CMD_AKTAR, 2, 2);
  g->setColumnStretch(3, 1);
  kur(ust, 5, {QStringLiteral(""), QStringLiteral("Per No"), QStringLiteral("TC Kimlik No"), QStringLiteral("Adı Soyadı"),
               QStringLiteral("Tarih")});
  // Dates can also be typed straight into the grid, but such a row is saved only if it is ticked
  // as well.
  Sp_Personel_->sheet().setFormat(CellRange::column(5), CellFormat::edit(10));
  connect(CMD_AKTAR, &QPushButton::clicked, this, [this] { Aktar(); });
  BildirgeKomutu::Calistir(QStringLiteral("FRM_TopluBilgiGirisi"), [&] { PersonelListele(); }, this);
}

// With no button checked the answer is 1, the same kind the constructor preselects.
int Frm_TopluIseGirisCikisTarihiGirisi::tur() const {
  for (int i = 0; i < 3; ++i)
    if (OPT_TUR_[i]->isChecked()) return i;
  return 1;
}

void Frm_TopluIseGirisCikisTarihiGirisi::PersonelListele() {
  BildirgeKomutu::Calistir(QStringLiteral("PersonelListele"), [&] {
    mvx::ui::BusyCursor kum;
    // The numbering is read before the list. If someone renumbers between the two reads, the
    // snapshot is the older one and the difference can show at save; read afterwards, it would
    // match new numbers while the grid still held old ones.
    yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
    const QList<TarihSatiri> l =
        TarihListesi(durum().donem, TarihTuru(tur()), CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->isChecked());
    mvx::grid::Sheet& s = Sp_Personel_->sheet();
    mvx::grid::Sheet::UpdateBatch toplu(s);
    // The grid has exactly as many rows as persons, so an empty result leaves none and
    // isaretliSatirlar() then returns nothing.
    s.setMaxRows(int(l.size()));
    // List index 0 goes to row 1, index 1 to row 2. Every row starts with "0" in the tick column,
    // so a reload clears the selection.
    for (int i = 0; i < l.size(); ++i)
      s.setTexts(i + 1, 1, {QStringLiteral("0"), QString::number(l[i].no), l[i].tcKimlikNo, l[i].adSoyad, l[i].tarih});
  }, this);
}

void Frm_TopluIseGirisCikisTarihiGirisi::Aktar() {
  // Without a usable date the user is told and no row is touched.
  const std::optional<QDate> t = W_Islem_Tarihi_->date();
  if (!t) {
    mvx::ui::showMessage({mvx::ui::MaskedDateEdit::kWrongDateText, mvx::ui::MaskedDateEdit::kWrongDateTitle,
                          mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                         this);
    return;
  }
  // With rows 2 and 5 ticked and 5 March 2024 entered, column 5 of both rows becomes "05.03.2024"
  // and the other rows keep their dates.
  for (int r : isaretliSatirlar()) Sp_Personel_->sheet().setText(r, 5, t->toString(QStringLiteral("dd.MM.yyyy")));
}

bool Frm_TopluIseGirisCikisTarihiGirisi::Kaydet() {
  if (!yazmaHakki()) return false;
  const mvx::grid::Sheet& s = Sp_Personel_->sheet();
  QList<Degisiklik> l;
  // The number comes from column 2 and the date as text from column 5, so a hand edit made after
  // Aktar is what gets saved. The label goes along for the report of skipped persons.
  for (int r : isaretliSatirlar()) l.append({qint32(s.number(r, 2)), s.text(r, 5), kisi(s, r)});
  mvx::ui::BusyCursor kum;
  QStringList gecilen;
  // The kind is read from the buttons again at this point. It fits the dates in the grid because
  // clicking a button reloads the list for that kind.
  const bool tamam = BildirgeKomutu::Calistir(
      QStringLiteral("Kaydet"),
      [&] { TarihleriKaydet(durum().BordroDb, yukleme_, durum().AktifAy, TarihTuru(tur()), l, &gecilen); }, this);
  // Skipped persons are reported only when the save went through, and they do not turn the result
  // into false: true can mean that some of the ticked rows were left unwritten.
  if (tamam) gecilenleriBildir(gecilen);
  return tamam;
}

// ---- occupation codes -----------------------------------------------------------------------

Frm_TopluIskurMeslekKoduGirisi::Frm_TopluIskurMeslekKoduGirisi(const EkranHaklari& haklar, QWidget* parent)
    : TopluPersonelEkrani(haklar, kFormAdi, QStringLiteral("TOPLU İŞKUR MESLEK KODU İŞLEME"), parent) {
  auto* ust = new QWidget(this);
  auto* g = new QGridLayout(ust);
  g->setContentsMargins(0, 0, 0, 0);
  TXT_ISKUR_MeslekKodu_ = new QLineEdit(ust);
  TXT_ISKUR_MeslekKodu_->setObjectName(QStringLiteral("TXT_ISKUR_MeslekKodu"));
  TXT_ISKUR_MeslekKodu_->setMaxLength(10);
  TXT_ISKUR_MeslekTanimi_ = new QLineEdit(ust);
  TXT_ISKUR_MeslekTanimi_->setObjectName(QStringLiteral("TXT_ISKUR_MeslekTanimi"));
  // The definition is never typed; it comes from the code lookup or from the selection window.
  TXT_ISKUR_MeslekTanimi_->setReadOnly(true);
  auto* CMD_ISKUR_MeslekKodu = mvx::ui::namedButton(ust, QStringLiteral("CMD_ISKUR_MeslekKodu"), QStringLiteral("..."));
  CMD_ISKUR_MeslekKodu->setFixedWidth(CMD_ISKUR_MeslekKodu->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
  auto* CMD_AKTAR = mvx::ui::namedButton(ust, QStringLiteral("CMD_AKTAR"), QStringLiteral("İşaretli Personellere Aktar"));
  CHK_MESLEK_KODU_OLMAYANLAR_ = new QCheckBox(QStringLiteral("Sadece Meslek Kodu Olmayanlar Çıksın"), ust);
  CHK_MESLEK_KODU_OLMAYANLAR_->setObjectName(QStringLiteral("CHK_MESLEK_KODU_OLMAYANLAR"));
  auto* etiket = new QLabel(QStringLiteral("İşkur Meslek Kodu"), ust);
  etiket->setBuddy(TXT_ISKUR_MeslekKodu_);
  g->addWidget(etiket, 0, 0);
  g->addWidget(TXT_ISKUR_MeslekKodu_, 0, 1);
  g->addWidget(CMD_ISKUR_MeslekKodu, 0, 2);
  g->addWidget(TXT_ISKUR_MeslekTanimi_, 0, 3);
  g->addWidget(CMD_AKTAR, 0, 4);
  g->addWidget(CHK_MESLEK_KODU_OLMAYANLAR_, 1, 0, 1, 5);
  g->setColumnStretch(3, 1);
  // No column is opened for editing after this call, so codes enter the grid only through Aktar.
  kur(ust, 6, {QStringLiteral(""), QStringLiteral("Per No"), QStringLiteral("TC Kimlik No"), QStringLiteral("Adı Soyadı"),
               QStringLiteral("Kodu"), QStringLiteral("Tanımı")});
  connect(CHK_MESLEK_KODU_OLMAYANLAR_, &QCheckBox::clicked, this, [this] { PersonelListele(); });
  connect(CMD_AKTAR, &QPushButton::clicked, this, [this] { Aktar(); });
  connect(CMD_ISKUR_MeslekKodu, &QPushButton::clicked, this, [this] {
    TanimSecimiKaydi secim;
    // A cancelled selection or a blank code leaves both boxes as they were.
    if (!Tanimlar::KodSec(this, QStringLiteral("ISKUR_MeslekKodlari"), secim) || secim.SecilenKod.trimmed().isEmpty()) return;
    // setText raises neither returnPressed nor editingFinished, so the lookup does not run and the
    // definition has to be filled in here too.
    TXT_ISKUR_MeslekKodu_->setText(secim.SecilenKod.trimmed());
    TXT_ISKUR_MeslekTanimi_->setText(secim.SecilenTanim.trimmed());
    TXT_ISKUR_MeslekTanimi_->setToolTip(TXT_ISKUR_MeslekTanimi_->text());
  });
  // Enter looks the whole code up (and moves on, as every box of the program does).
  connect(TXT_ISKUR_MeslekKodu_, &QLineEdit::returnPressed, this, [this] { tanimGoster(); });
  // This signal also comes when the focus leaves the box, so a code typed and left with Tab gets
  // its definition without Enter.
  connect(TXT_ISKUR_MeslekKodu_, &QLineEdit::editingFinished, this, [this] { tanimGoster(); });
  BildirgeKomutu::Calistir(QStringLiteral("FRM_TopluBilgiGirisi"), [&] { PersonelListele(); }, this);
}

void Frm_TopluIskurMeslekKoduGirisi::tanimGoster() {
  BildirgeKomutu::Calistir(QStringLiteral("IskurMeslekTanimi"), [&] {
    TXT_ISKUR_MeslekTanimi_->setText(MeslekTanimi(durum().SabitDb, TXT_ISKUR_MeslekKodu_->text()));
    TXT_ISKUR_MeslekKodu_->setToolTip(TXT_ISKUR_MeslekTanimi_->text());
  }, this);
}

// Follows the same order as the date list: snapshot, query, refill with all ticks cleared. A save
// without skipped persons does not call it, so with the filter for missing codes on, persons just
// given a code stay visible until the next load.
void Frm_TopluIskurMeslekKoduGirisi::PersonelListele() {
  BildirgeKomutu::Calistir(QStringLiteral("PersonelListele"), [&] {
    mvx::ui::BusyCursor kum;
    yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
    const QList<MeslekSatiri> l = MeslekListesi(durum().donem, CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->isChecked(),
                                                CHK_MESLEK_KODU_OLMAYANLAR_->isChecked());
    mvx::grid::Sheet& s = Sp_Personel_->sheet();
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(int(l.size()));
    for (int i = 0; i < l.size(); ++i)
      s.setTexts(i + 1, 1,
                 {QStringLiteral("0"), QString::number(l[i].no), l[i].tcKimlikNo, l[i].adSoyad, l[i].kodu, l[i].tanimi});
  }, this);
}

// Copies the code box unchecked; unknown codes are asked about at save. An empty box blanks the
// code of the ticked rows. Column 6 is for display, as the save takes only column 5.
void Frm_TopluIskurMeslekKoduGirisi::Aktar() {
  for (int r : isaretliSatirlar()) {
    Sp_Personel_->sheet().setText(r, 5, TXT_ISKUR_MeslekKodu_->text().trimmed());
    Sp_Personel_->sheet().setText(r, 6, TXT_ISKUR_MeslekTanimi_->text().trimmed());
  }
}

// Runs in two stages: the codes are first compared with the occupation table, then written. If the
// comparison fails or the user does not agree, it returns false with nothing written and the grid
// unchanged.
bool Frm_TopluIskurMeslekKoduGirisi::Kaydet() {
  if (!yazmaHakki()) return false;
  const mvx::grid::Sheet& s = Sp_Personel_->sheet();
  QList<Degisiklik> l;
  for (int r : isaretliSatirlar()) l.append({qint32(s.number(r, 2)), s.text(r, 5), kisi(s, r)});
  QStringList tanimsiz;
  if (!BildirgeKomutu::Calistir(QStringLiteral("Kaydet"), [&] { tanimsiz = TanimsizKodlar(durum().SabitDb, l); }, this))
    return false;
  // Unknown codes are a question, not a refusal. No is the preset answer and anything but Yes
  // stops the save, so two unknown codes appear joined by a comma and are stored only on explicit
  // consent.
  if (!tanimsiz.isEmpty() &&
      mvx::ui::showMessage({QStringLiteral("Şu meslek kodları İşkur meslek kodları tablosunda yok:\r\n%1\r\n\r\nYine de "
                                           "kaydedilsin mi?")
                                .arg(tanimsiz.join(QStringLiteral(", "))),
                            QStringLiteral("Uyarı"), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                           this) != mvx::ui::Answer::Yes)
    return false;
  mvx::ui::BusyCursor kum;
  QStringList gecilen;
  const bool tamam = BildirgeKomutu::Calistir(
      QStringLiteral("Kaydet"), [&] { MeslekKodlariniKaydet(durum().BordroDb, yukleme_, durum().AktifAy, l, &gecilen); },
      this);
  if (tamam) gecilenleriBildir(gecilen);
  return tamam;
}

namespace TopluPersonelEkranlari {

// Registers a factory for each screen under its form name, which is also the dialog's object name.
// It must run before either screen is requested by that name. Each request creates a new dialog
// with the requester's rights and owner.
void Kaydet() {
  Ekranlar::Kaydet(Frm_TopluIseGirisCikisTarihiGirisi::kFormAdi, [](const EkranIstegi& i) -> QWidget* {
    return new Frm_TopluIseGirisCikisTarihiGirisi(i.haklar, i.sahip);
  });
  Ekranlar::Kaydet(Frm_TopluIskurMeslekKoduGirisi::kFormAdi, [](const EkranIstegi& i) -> QWidget* {
    return new Frm_TopluIskurMeslekKoduGirisi(i.haklar, i.sahip);
  });
}

}  // namespace TopluPersonelEkranlari
