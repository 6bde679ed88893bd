/*
 * Collects the details of a leave request and prints them as one of two leave forms or as a
 * covering letter. Every input box is made by one helper and registered under its object name, and
 * filling, printing, clearing and remembering all reach the boxes through those names. Choosing a
 * person, by number or through the letter tabs, fills the boxes from the month's data. Printing
 * takes a snapshot of the boxes together with the chosen leave type. Some boxes are remembered
 * between sessions: they are read at the end of the constructor and written when the screen
 * closes.
 */
#include "bulk/ekran/frmIzinBildirimFormu.h"

#include <QCloseEvent>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "shell/AyDegisimi.h"


namespace {
// The kinds of input box that kutuEkle can make; it takes them as int, with plain text as 0.
enum Tip { kMetin = 0, kSayi = 1, kTarih = 2 };
}  // namespace

// Makes a box of the given kind and registers it under its name. The name has to be unique, since
// a second box with the same name would take the first one's place in kutular_. The dialog is the
// first parent; adding the box to a group's layout moves it into that group.
QLineEdit* frmIzinBildirimFormu::kutuEkle(const QString& ad, int tip) {
  QLineEdit* k = tip == kTarih ? new mvx::ui::MaskedDateEdit(this) : new QLineEdit(this);
  k->setObjectName(ad);
  if (tip == kTarih) {
    // The cast holds because the same test on tip chose the class two steps above.
    auto* t = static_cast<mvx::ui::MaskedDateEdit*>(k);
    t->setLeaveTest(true);
    t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 14);
  }
  if (tip == kSayi) {
    // Digits and the comma only.
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), k));
    k->setAlignment(Qt::AlignRight);
  }
  kutular_.insert(ad, k);
  return k;
}

frmIzinBildirimFormu::frmIzinBildirimFormu(const EkranIstegi& istek, QWidget* parent) : QDialog(parent ? parent : istek.sahip) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("İzin Bildirim Formu")));
  auto grup = [this](const QString& ad, const QString& baslik) {
    auto* g = new QGroupBox(baslik, this);
    g->setObjectName(ad);
    return g;
  };
  auto form = [](QGroupBox* g) {
    auto* f = new QFormLayout(g);
    f->setVerticalSpacing(3);
    return f;
  };

  auto* tab = new mvx::ui::LetterTabBar(this);
  tab->setObjectName(QStringLiteral("TabStrip1"));

  QGroupBox* fraPersonel = grup(QStringLiteral("fraPersonel"), QStringLiteral("Personel Bilgileri"));
  QFormLayout* pf = form(fraPersonel);
  QLineEdit* no = kutuEkle(QStringLiteral("TxtSiraNo"), kSayi);
  no->setMaximumWidth(no->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
  pf->addRow(QStringLiteral(" Personel No"), no);
  pf->addRow(QStringLiteral(" Dosya No"), kutuEkle(QStringLiteral("txtDosyaNo")));
  pf->addRow(QStringLiteral(" Adı Soyadı"), kutuEkle(QStringLiteral("txtAdi")));
  pf->addRow(QStringLiteral(" Görevi"), kutuEkle(QStringLiteral("txtGorevi")));
  pf->addRow(QStringLiteral(" Görev Yeri"), kutuEkle(QStringLiteral("TxtGorevYeri")));
  pf->addRow(QStringLiteral(" Yerine Vekalet Edecek"), kutuEkle(QStringLiteral("txtVekaletEdecek")));

  QGroupBox* fraIzin = grup(QStringLiteral("fraIzin"), QStringLiteral("İzin Bilgileri"));
  auto* id = new QHBoxLayout(fraIzin);
  QGroupBox* fraTur = grup(QStringLiteral("fraIzinTuru"), QStringLiteral("İzin Türü"));
  auto* td = new QVBoxLayout(fraTur);
  // The first string is the object name that tur() asks for later, the second the caption. The
  // captions hold Turkish letters and go through UTF-8, while the names are plain Latin-1.
  const std::pair<const char*, const char*> turler[] = {
      {"optYillik", "Yıllık"}, {"optMazeret", "Mazeret"}, {"optHastalik", "Hastalık"}, {"optUcretsiz", "Ücretsiz"}, {"optDiger", "Diğer"}};
  for (const auto& [ad, yazi] : turler) {
    auto* o = new QRadioButton(QString::fromUtf8(yazi), fraTur);
    o->setObjectName(QString::fromLatin1(ad));
    td->addWidget(o, 0, Qt::AlignLeft);
    secenekler_.insert(o->objectName(), o);
    // A change of choice fires toggled twice, once for the button going off and once for the one
    // going on; reacting to the second is enough. The labels that turDegisti writes are created
    // further down, which works because no button is checked before then.
    connect(o, &QRadioButton::toggled, this, [this](bool acik) {
      if (acik) turDegisti();
    });
  }
  td->addStretch(1);
  // The grup helper parents every box to the dialog, so an inner group is moved into its outer one
  // here.
  fraTur->setParent(fraIzin);
  id->addWidget(fraTur);
  QGroupBox* fraSure = grup(QStringLiteral("fraIzinSureleri"), QStringLiteral("İzin Süreleri"));
  fraSure->setParent(fraIzin);
  QFormLayout* sf = form(fraSure);
  // Created without text, because the wording depends on the leave type and is set by turDegisti.
  lblToplamIzin_ = new QLabel(fraSure);
  lblKalanIzin_ = new QLabel(fraSure);
  lblToplamIzin_->setObjectName(QStringLiteral("lblToplamIzin"));
  lblKalanIzin_->setObjectName(QStringLiteral("lblKalanIzin"));
  sf->addRow(lblToplamIzin_, kutuEkle(QStringLiteral("txtToplamIzin"), kSayi));
  sf->addRow(lblKalanIzin_, kutuEkle(QStringLiteral("txtKalanIzinSuresi"), kSayi));
  sf->addRow(QStringLiteral(" Yol Süresi"), kutuEkle(QStringLiteral("txtYolIzni"), kSayi));
  sf->addRow(QStringLiteral(" İstenen İzin Süresi"), kutuEkle(QStringLiteral("txtIzinSuresi"), kSayi));
  sf->addRow(QStringLiteral(" Ait Olduğu Yıllar"), kutuEkle(QStringLiteral("txtYil")));
  sf->addRow(QStringLiteral(" Başlama Tarihi"), kutuEkle(QStringLiteral("txtBaslangicTarihi"), kTarih));
  sf->addRow(QStringLiteral(" Dönüş Tarihi"), kutuEkle(QStringLiteral("txtDonusTarihi"), kTarih));
  sf->addRow(QStringLiteral(" İstek Tarihi"), kutuEkle(QStringLiteral("txtIstekTarihi"), kTarih));
  id->addWidget(fraSure, 1);

  QGroupBox* fraYer = grup(QStringLiteral("fraYer"), QStringLiteral("İzine Gideceği Yer Bilgileri"));
  QFormLayout* yf = form(fraYer);
  yf->addRow(QStringLiteral(" Telefon ve Adres"), kutuEkle(QStringLiteral("txtAdres1")));
  yf->addRow(QString(), kutuEkle(QStringLiteral("txtAdres2")));
  yf->addRow(QString(), kutuEkle(QStringLiteral("txtAdres3")));
  yf->addRow(QStringLiteral(" Nedeni"), kutuEkle(QStringLiteral("TxtAciklama")));

  QGroupBox* fraOnay = grup(QStringLiteral("fraOnaylayan"), QStringLiteral("Onaylayan"));
  QFormLayout* of = form(fraOnay);
  of->addRow(QStringLiteral(" Adı Soyadı"), kutuEkle(QStringLiteral("TxtItaAmiriAdi")));
  of->addRow(QStringLiteral(" Ünvanı"), kutuEkle(QStringLiteral("TxtItaAmiriUnvani")));

  QGroupBox* fraYetkili = grup(QStringLiteral("fraYetkililer"), QStringLiteral("İzin Veren Yetkililer"));
  QFormLayout* yf2 = form(fraYetkili);
  for (int i = 1; i <= 3; ++i) {
    // The first official's boxes carry no number, so the names run txtYetkiliAdi, txtYetkiliAdi2,
    // txtYetkiliAdi3, and the same for the titles.
    const QString s = i == 1 ? QString() : QString::number(i);
    yf2->addRow(QStringLiteral(" Adı Soyadı"), kutuEkle(QStringLiteral("txtYetkiliAdi") + s));
    yf2->addRow(QStringLiteral(" Ünvanı"), kutuEkle(QStringLiteral("txtYetkiliUnvani") + s));
  }

  QGroupBox* fraYazi = grup(QStringLiteral("fraYazi"), QStringLiteral("Yazı Bilgileri"));
  QFormLayout* zf = form(fraYazi);
  zf->addRow(QStringLiteral(" Sayı"), kutuEkle(QStringLiteral("txtSayi")));
  zf->addRow(QStringLiteral(" Konu"), kutuEkle(QStringLiteral("txtKonu")));
  zf->addRow(QStringLiteral(" Gideceği Kurum"), kutuEkle(QStringLiteral("txtGonderilecegiYer1")));
  zf->addRow(QStringLiteral(" İL/İlçe"), kutuEkle(QStringLiteral("txtGonderilecegiYer2")));
  zf->addRow(QStringLiteral(" Tarih"), kutuEkle(QStringLiteral("TxtTarih"), kTarih));
  for (const char* ad : {"txtGonderilecegiYer1", "txtGonderilecegiYer2"})
    kutu(QString::fromLatin1(ad))->setMinimumWidth(fontMetrics().averageCharWidth() * 30);

  QGroupBox* fraListe = grup(QStringLiteral("fraListeTuru"), QStringLiteral("Liste Türü"));
  auto* ld = new QVBoxLayout(fraListe);
  for (const auto& [ad, yazi] : {std::pair<const char*, const char*>{"optSaglik", "Sağlık Bakanlığı"}, {"optMeb", "Milli Eğitim Bakanlığı"}}) {
    // Qt keeps radio buttons exclusive among those with the same parent. With fraListe as parent
    // these two form their own pair, and choosing one does not clear the leave type.
    auto* o = new QRadioButton(QString::fromUtf8(yazi), fraListe);
    o->setObjectName(QString::fromLatin1(ad));
    ld->addWidget(o, 0, Qt::AlignLeft);
    secenekler_.insert(o->objectName(), o);
  }
  // One list type is checked from the start, so the print button has a form to choose without
  // asking.
  secenekler_.value(QStringLiteral("optSaglik"))->setChecked(true);

  auto dugme = [this](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* yazdir = dugme(QStringLiteral("cmdYazdir"), QStringLiteral("&Yazdır (F7)"));
  QPushButton* kapak = dugme(QStringLiteral("cmdKapak"), QStringLiteral("&Kapak (F6)"));
  QPushButton* temizle = dugme(QStringLiteral("cmdTemizle"), QStringLiteral("&Temizle(F5)"));
  QPushButton* cikis = dugme(QStringLiteral("CmdCikis"), QStringLiteral("Çı&kış (Esc)"));

  auto* sol = new QVBoxLayout;
  sol->addWidget(fraPersonel);
  sol->addWidget(fraIzin);
  sol->addStretch(1);
  auto* sag = new QVBoxLayout;
  sag->addWidget(fraYer);
  sag->addWidget(fraOnay);
  sag->addWidget(fraYetkili);
  sag->addStretch(1);
  auto* ucuncu = new QVBoxLayout;
  ucuncu->addWidget(fraYazi);
  ucuncu->addWidget(fraListe);
  ucuncu->addStretch(1);
  for (QPushButton* b : {yazdir, kapak, temizle, cikis}) ucuncu->addWidget(b);
  auto* orta = new QHBoxLayout;
  orta->addLayout(sol, 1);
  orta->addLayout(sag, 1);
  orta->addLayout(ucuncu, 1);
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(tab);
  // The window cannot become narrower than the letter tabs need, plus a margin.
  setMinimumWidth(tab->sizeHint().width() + 24);
  duzen->addLayout(orta, 1);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(istek.haklar.yazma);
  davranis->setFocusColourEnabled(true);
  // These boxes and options are exempted from the focus colouring that was switched on for the
  // screen just above. They are looked up by name, so they have to exist by this point.
  for (QWidget* w : std::initializer_list<QWidget*>{kutu(QStringLiteral("txtAdi")), kutu(QStringLiteral("txtGorevi")),
                                                   secenek(QStringLiteral("optDiger")), secenek(QStringLiteral("optSaglik")),
                                                   secenek(QStringLiteral("optMeb"))})
    davranis->setFocusColour(w, false);
  davranis->bindKey(QKeyCombination(Qt::Key_F7), yazdir);
  davranis->bindKey(QKeyCombination(Qt::Key_F6), kapak);
  davranis->bindKey(QKeyCombination(Qt::Key_F5), temizle);
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(yazdir, &QPushButton::clicked, this, &frmIzinBildirimFormu::cmdYazdir_Click);
  connect(kapak, &QPushButton::clicked, this, &frmIzinBildirimFormu::cmdKapak_Click);
  connect(temizle, &QPushButton::clicked, this, &frmIzinBildirimFormu::cmdTemizle_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  connect(no, &QLineEdit::editingFinished, this, [this, no] {
    // The validator lets a comma through, so the whole part is taken before the text is used as a
    // person number.
    PersonelBilgileriniGetir(qint32(MGenel::NullToCurrency(no->text()).wholePart()));
  });
  connect(tab, &mvx::ui::LetterTabBar::letterChosen, this, [this, no](const QString& harf) {
    const std::optional<long> secilen = Secimler::PersonelSec({harf}, this);
    // No choice, or a number of zero or less, leaves the form as it is.
    if (!secilen || *secilen <= 0) return;
    no->setText(QString::number(*secilen));
    // Called directly because setText does not emit editingFinished, so the handler of the number
    // box would not run.
    PersonelBilgileriniGetir(qint32(*secilen));
    kutu(QStringLiteral("txtGorevi"))->setFocus();
  });
  // Without a registered person picker the tabs would have nothing to open; the number box still
  // works.
  tab->setEnabled(Secimler::PersonelSeciciVar());

  // Loading: the presets, then the remembered boxes.
  secenekler_.value(QStringLiteral("optYillik"))->setChecked(true);
  turDegisti();
  const QDate bugun = QDate::currentDate();
  // The return date is not among the presets and stays empty until the user enters it.
  for (const char* ad : {"txtIstekTarihi", "txtBaslangicTarihi", "TxtTarih"})
    static_cast<mvx::ui::MaskedDateEdit*>(kutu(QString::fromLatin1(ad)))->setDate(bugun);
  kutu(QStringLiteral("txtYil"))->setText(durum().CalismaYili.trimmed());
  kutu(QStringLiteral("txtKonu"))->setText(QStringLiteral("İzin/Rapor"));
  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] {
    // The remembered values are written after the presets, so where both name the same box the
    // remembered one wins. Each key has to name a box made by kutuEkle, since the result of kutu
    // is used at once. If reading the province and district fails, the remembered boxes are not
    // read either.
    kutu(QStringLiteral("txtGonderilecegiYer2"))->setText(IzinFormu::IlIlce(durum().donem));
    const IzinFormu::Kutular k = IzinFormu::HatirlananlariOku(durum().ProgramYolu);
    for (auto it = k.begin(); it != k.end(); ++it) kutu(it.key())->setText(it.value());
  }, Komut::HataDavranisi::Uyari, this);
  davranis->centerOverMainWindow();
}

frmIzinBildirimFormu::~frmIzinBildirimFormu() = default;

// An unknown name gives a null pointer, so callers pass names that the constructor registered.
QRadioButton* frmIzinBildirimFormu::secenek(const QString& ad) const { return secenekler_.value(ad); }

// Finds only labels that were given an object name, which are the two leave total labels; the
// captions the form layouts make from strings have none.
QLabel* frmIzinBildirimFormu::etiket(const QString& ad) const { return findChild<QLabel*>(ad); }

IzinFormu::Kutular frmIzinBildirimFormu::kutular() const {
  IzinFormu::Kutular k;
  for (auto it = kutular_.begin(); it != kutular_.end(); ++it) {
    auto* tarih = qobject_cast<mvx::ui::MaskedDateEdit*>(it.value());
    // A date box gives its date as dd.MM.yyyy, for example 05.03.2024 for 5 March 2024, and an
    // empty string when it holds no date. The other boxes give their text as typed.
    k.insert(it.key(), tarih ? (tarih->date() ? tarih->date()->toString(QStringLiteral("dd.MM.yyyy")) : QString()) : it.value()->text());
  }
  return k;
}

// Annual leave is not tested for: it is the answer when none of the other four is checked, so the
// result is defined even with no choice made.
IzinFormu::Tur frmIzinBildirimFormu::tur() const {
  if (secenek(QStringLiteral("optMazeret"))->isChecked()) return IzinFormu::Tur::Mazeret;
  if (secenek(QStringLiteral("optHastalik"))->isChecked()) return IzinFormu::Tur::Hastalik;
  if (secenek(QStringLiteral("optUcretsiz"))->isChecked()) return IzinFormu::Tur::Ucretsiz;
  if (secenek(QStringLiteral("optDiger"))->isChecked()) return IzinFormu::Tur::Diger;
  return IzinFormu::Tur::Yillik;
}

// For sick leave the two totals are about reports already used instead of leave entitlement, so
// the captions change while the boxes and their contents stay.
void frmIzinBildirimFormu::turDegisti() {
  const bool hastalik = tur() == IzinFormu::Tur::Hastalik;
  lblToplamIzin_->setText(hastalik ? QStringLiteral(" Kullandığı Top. Rapor") : QStringLiteral(" Toplam İzin Hakkı"));
  lblKalanIzin_->setText(hastalik ? QStringLiteral(" Kul.Top.Heyet Rapor") : QStringLiteral(" Kalan İzin"));
}

void frmIzinBildirimFormu::PersonelBilgileriniGetir(qint32 kisi) {
  Komut::Calistir(kAd + QStringLiteral(":PersonelBilgileriniGetir"), [&] {
    // The data is fetched before any box is touched, so a failed read leaves the form unchanged.
    // Boxes that the result does not name keep their text.
    const IzinFormu::Kutular k = IzinFormu::PersonelBilgileriniGetir(durum().donem, kisi);
    for (auto it = k.begin(); it != k.end(); ++it) kutu(it.key())->setText(it.value());
    // The address lines are emptied by hand so that those of the previous person do not end up on
    // the next one's form.
    for (int i = 1; i <= 3; ++i) kutu(QStringLiteral("txtAdres%1").arg(i))->clear();
  }, Komut::HataDavranisi::Uyari, this);
}

void frmIzinBildirimFormu::goster(std::unique_ptr<rpt::Report> r) {
  // The print commands pass on a null report when building it failed; the error has been dealt
  // with by then, so nothing is shown.
  if (!r) return;
  if (onizleyici)
    onizleyici(std::move(r));
  else
    rpt::ReportViewer::showReport(std::move(r), this);
}

void frmIzinBildirimFormu::cmdYazdir_Click() {
  std::unique_ptr<rpt::Report> r;
  Komut::Calistir(kAd + QStringLiteral(":cmdYazdir_Click"), [&] {
    // The boxes and the leave type are read at the moment of printing, so the form shows what is
    // on the screen, edits over the fetched data included.
    const IzinFormu::Belge b{kutular(), tur()};
    r = secenek(QStringLiteral("optMeb"))->isChecked() ? IzinFormu::actIzinFormuMeb(durum().donem, b)
                                                       : IzinFormu::actIzinFormu(durum().donem, b);
  }, Komut::HataDavranisi::Uyari, this);
  goster(std::move(r));
}

void frmIzinBildirimFormu::cmdKapak_Click() {
  std::unique_ptr<rpt::Report> r;
  // The letter takes the same snapshot as the form but does not depend on the chosen list type.
  Komut::Calistir(kAd + QStringLiteral(":cmdKapak_Click"), [&] { r = IzinFormu::actIzinYazisi(durum().donem, {kutular(), tur()}); },
                  Komut::HataDavranisi::Uyari, this);
  goster(std::move(r));
}

void frmIzinBildirimFormu::cmdTemizle_Click() {
  for (auto it = kutular_.begin(); it != kutular_.end(); ++it) {
    // The file number and the name of the deputy are kept; every other registered box is emptied,
    // including the dates and the year that were preset on opening.
    if (it.key() == QLatin1String("txtDosyaNo") || it.key() == QLatin1String("txtVekaletEdecek")) continue;
    if (auto* t = qobject_cast<mvx::ui::MaskedDateEdit*>(it.value()))
      t->clearDate();
    else
      it.value()->clear();
  }
  // Going back to annual leave also restores the captions through the toggled signal when another
  // type was chosen. The list type is not touched, and the focus goes to the number box for the
  // next person.
  secenek(QStringLiteral("optYillik"))->setChecked(true);
  kutu(QStringLiteral("TxtSiraNo"))->setFocus();
}

void frmIzinBildirimFormu::closeEvent(QCloseEvent* e) {
  // The remembered boxes are written whatever changed; a failure names the file and the screen
  // still closes.
  if (!kaydedildi_) {
    // Set before the write, so a further close event does not write again, even when the first
    // attempt failed.
    kaydedildi_ = true;
    IzinFormu::Kutular k;
    // The raw text is stored, matching the setText that puts it back when the screen is next
    // opened.
    for (const QString& ad : IzinFormu::HatirlananKutular()) k.insert(ad, kutu(ad)->text());
    Komut::Calistir(kAd + QStringLiteral(":Form_Unload"), [&] { IzinFormu::HatirlananlariYaz(durum().ProgramYolu, k); },
                    Komut::HataDavranisi::Uyari, this);
  }
  QDialog::closeEvent(e);
}
