/*
 * Pays one and the same allowance to the ticked persons of a service class. Every document or bank
 * button first lets BilgiHazirla rebuild the sheet vspBilgi_ and the totals toplam_ from the
 * person grid and the amount boxes, and stops with a warning when no row results. The payroll and
 * the bank list then work from the rows, the cash voucher and the spending order from the totals.
 * The amount boxes follow each other through their change signals: gross and rate set the duty,
 * gross and duty set the net.
 */
#include "payments/ekran/frmOdenek.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bank/BankaListesi.h"
#include "bank/ekran/BankaKancalari.h"
#include "bank/ekran/frmBankaListesi.h"
#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "payments/ArOdenekBordrosu.h"
#include "payments/ekran/OdemeCerceveleri.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"
#include "shell/AyDegisimi.h"
#include "vouchers/ekran/Frm_Harcama_Talimati.h"
#include "vouchers/ekran/frmDigerMasraflarNakitFisi.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using namespace Odeme;

namespace {
const QString kOdenekRutini = QStringLiteral("frmOdenek:");
const QString kBaslik = QStringLiteral("Personel Ödenek İşlemleri");
}

// olustur has to come first because the later steps use the widgets it creates. The classes are
// read before the combo is filled, and the combo is filled before the persons are loaded, since
// PersonelYukle takes its class from the combo's index.
frmOdenek::frmOdenek(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL ÖDENEK İŞLEMLERİ")));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  Kabuk::AyaBagli(this);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->centerOverMainWindow();
  TxtTarih_->setDate(QDate::currentDate());
  // If the read fails, siniflar_ stays empty and so does the combo; PersonelYukle then works with
  // code 0.
  Komut::Calistir(kOdenekRutini + QStringLiteral("Form_Load"), [this] { siniflar_ = HizmetSiniflari(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
  // The stamp rate starts from the month's own figure.
  OdemeCerceveleri::DamgaKutusunuDoldur(txtDamgaOrani_, durum().donem);
  hesaplaniyor_ = true;
  // Items are added in the order of siniflar_, so a combo index is also an index into that list.
  // PersonelYukle depends on this; sorting the combo alone would pick the wrong class.
  for (const HizmetSinifi& s : siniflar_) cmbHizmetSinifi_->addItem(s.ad);
  cmbHizmetSinifi_->setCurrentIndex(VarsayilanSinif(siniflar_));
  hesaplaniyor_ = false;
  // The combo is connected through `activated`, which setCurrentIndex does not emit, so the first
  // load has to be called here.
  PersonelYukle();
}

frmOdenek::~frmOdenek() = default;

// Builds the grid on the left and the option groups on the right, and wires them. Several object
// names set here are looked up again by cmdBanka_Click, so they are more than labels.
void frmOdenek::olustur() {
  auto* ana = new QHBoxLayout(this);

  auto* secim = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  secim->setObjectName(QStringLiteral("fraPersonelSecimi"));
  auto* sl = new QVBoxLayout(secim);
  gridPersonel_ = new mvx::grid::GridView(secim);
  gridPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  gridPersonel_->setSheet(&vspPersonel_);
  gridPersonel_->setCheckToggle(pSecim, mvx::grid::GridView::CheckToggle::ZeroToOneElseZero);
  sl->addWidget(gridPersonel_, 1);
  auto* isaret = new QHBoxLayout;
  QPushButton* hepsi = ui::namedButton(secim, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  QPushButton* hicbiri = ui::namedButton(secim, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  isaret->addWidget(hepsi);
  isaret->addWidget(hicbiri);
  isaret->addStretch(1);
  sl->addLayout(isaret);
  ana->addWidget(secim, 1);
  connect(hepsi, &QPushButton::clicked, this, [this] {
    // Row 0 is the header, so the ticks start at row 1. The buttons write the same "1" and "0" the
    // tick column holds.
    for (int r = 1; r <= vspPersonel_.maxRows(); ++r) vspPersonel_.setText(r, pSecim, QStringLiteral("1"));
  });
  connect(hicbiri, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= vspPersonel_.maxRows(); ++r) vspPersonel_.setText(r, pSecim, QStringLiteral("0"));
  });
  // A click on the header of columns 1 to 4 sorts by that column.
  connect(gridPersonel_, &mvx::grid::GridView::cellClicked, this, [this](int c, int r) {
    if (r == 0 && c >= 1 && c <= 4) genelmodule::SortGrid(vspPersonel_, c);
  });

  auto* sag = new QVBoxLayout;
  auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
  siralama->setObjectName(QStringLiteral("fraSiralama"));
  auto* sg = new QGridLayout(siralama);
  const struct {
    const char* ad;
    const char* yazi;
    int sutun;
  } secenekler[] = {{"op1", "Personel No", pNo}, {"op3", "Adı Soyadı", pAdSoyad}, {"op2", "Vergi No", pVergiNo},
                    {"Op4", "Soyadı Adı", pSoyadAd}};
  for (int i = 0; i < 4; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(secenekler[i].yazi), siralama);
    o->setObjectName(QString::fromLatin1(secenekler[i].ad));
    sg->addWidget(o, i / 2, i % 2);
    // The column is copied out because `secenekler` is a local array that no longer exists when
    // the option is clicked.
    const int sutun = secenekler[i].sutun;
    connect(o, &QRadioButton::clicked, this, [this, sutun] { genelmodule::SortGrid(vspPersonel_, sutun); });
    // setChecked does not emit `clicked`, so the preselected option sorts nothing while the screen
    // is being built.
    if (i == 0) o->setChecked(true);
  }
  sag->addWidget(siralama);

  auto* genel = new QGroupBox(this);
  genel->setObjectName(QStringLiteral("fraGenel"));
  auto* gg = new QGridLayout(genel);
  cmbHizmetSinifi_ = new QComboBox(genel);
  cmbHizmetSinifi_->setObjectName(QStringLiteral("cmbHizmetSinifi"));
  TxtTarih_ = new ui::MaskedDateEdit(genel);
  TxtTarih_->setObjectName(QStringLiteral("TxtTarih"));
  gg->addWidget(new QLabel(QStringLiteral(" Personel Türü"), genel), 0, 0);
  gg->addWidget(cmbHizmetSinifi_, 0, 1);
  gg->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), genel), 1, 0);
  gg->addWidget(TxtTarih_, 1, 1);
  sag->addWidget(genel);
  // Only a choice made by the user reloads the list; setting the index in code does not.
  connect(cmbHizmetSinifi_, &QComboBox::activated, this, [this] { PersonelYukle(); });

  auto* odenek = new QGroupBox(QStringLiteral("Ödenek Hesaplama"), this);
  odenek->setObjectName(QStringLiteral("fraOdenek"));
  auto* og = new QGridLayout(odenek);
  txtBrutTutar_ = new ui::AmountEdit(odenek);
  txtBrutTutar_->setObjectName(QStringLiteral("txtBrutTutar"));
  txtDamgaOrani_ = new ui::NumberEdit(odenek);
  txtDamgaOrani_->setObjectName(QStringLiteral("txtDamgaOrani"));
  txtDamgaOrani_->setDecimals(4);
  txtDamgaOrani_->setRange(0, 1000);
  TxtDamgaVergisi_ = new ui::AmountEdit(odenek);
  TxtDamgaVergisi_->setObjectName(QStringLiteral("TxtDamgaVergisi"));
  txtNetTutar_ = new ui::AmountEdit(odenek);
  txtNetTutar_->setObjectName(QStringLiteral("txtNetTutar"));
  txtNetTutar_->setReadOnly(true);  // the net follows the gross and the stamp duty
  const QStringList etiketler{QStringLiteral(" Brüt Tutarı"), QStringLiteral(" Damga Oranı"),
                              QStringLiteral(" Damga Vergisi"), QStringLiteral(" Net Tutar")};
  QWidget* kutular[] = {txtBrutTutar_, txtDamgaOrani_, TxtDamgaVergisi_, txtNetTutar_};
  for (int i = 0; i < 4; ++i) {
    og->addWidget(new QLabel(etiketler[i], odenek), i, 0);
    og->addWidget(kutular[i], i, 1);
  }
  sag->addWidget(odenek);
  // A change of gross or rate recalculates the duty and so replaces a duty typed by hand.
  connect(txtBrutTutar_, &QLineEdit::textChanged, this, [this] { OdenekTutarlariniHesapla(); });
  connect(txtDamgaOrani_, &QLineEdit::textChanged, this, [this] { OdenekTutarlariniHesapla(); });
  // A duty typed by hand changes only the net. It stands until the gross or the rate is changed
  // again, which allows a duty that differs from the calculated one.
  connect(TxtDamgaVergisi_, &QLineEdit::textChanged, this, [this] { netiYenile(); });

  const auto dugme = [this](QWidget* sahip, QBoxLayout* l, const char* ad, const QString& yazi) {
    QPushButton* b = ui::namedButton(sahip, QString::fromLatin1(ad), yazi);
    l->addWidget(b);
    return b;
  };
  auto* belgeler = new QGroupBox(QStringLiteral("Bordro ve Nakit Fişi"), this);
  belgeler->setObjectName(QStringLiteral("fraBordro"));
  auto* bl = new QVBoxLayout(belgeler);
  connect(dugme(belgeler, bl, "CMD_HARCAMA_TALIMATI", QStringLiteral("Ödenek Harcama Talimatı")),
          &QPushButton::clicked, this, [this] { CMD_HARCAMA_TALIMATI_Click(); });
  connect(dugme(belgeler, bl, "cmdBordro", QStringLiteral("Ödenek Bordrosu")), &QPushButton::clicked, this,
          [this] { cmdBordro_Click(); });
  connect(dugme(belgeler, bl, "cmdNakit", QStringLiteral("Ödenek Nakit Fişi")), &QPushButton::clicked, this,
          [this] { cmdNakit_Click(); });
  sag->addWidget(belgeler);

  auto* banka = new QGroupBox(QStringLiteral("Banka İşlemleri"), this);
  banka->setObjectName(QStringLiteral("fraBanka"));
  auto* bg = new QGridLayout(banka);
  txtOdemeTuru_ = new QLineEdit(banka);
  txtOdemeTuru_->setObjectName(QStringLiteral("txtOdemeTuru"));
  bg->addWidget(new QLabel(QStringLiteral(" Ödeme Türü"), banka), 0, 0);
  bg->addWidget(txtOdemeTuru_, 0, 1);
  auto* islem = new QGroupBox(QStringLiteral("İşlem Seçimi"), banka);
  islem->setObjectName(QStringLiteral("fraIslemSecimi"));
  auto* il = new QGridLayout(islem);
  // These object names, and those of the check boxes below, must match the ones in
  // frmBankaListesi: cmdBanka_Click copies the states by name and passes over a name it does not
  // find.
  const struct {
    const char* ad;
    const char* yazi;
  } islemler[] = {{"optListe", "Seçilenleri Listele"}, {"optDisket", "Disket Oluştur"}, {"optEMail", "E_Mail Gönder"}};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(islemler[i].yazi), islem);
    o->setObjectName(QString::fromLatin1(islemler[i].ad));
    il->addWidget(o, i / 2, i % 2);
  }
  islem->findChild<QRadioButton*>(QStringLiteral("optListe"))->setChecked(true);
  // The mail goes out through the bank list, under its condition: a bulk mail sender registered.
  islem->findChild<QRadioButton*>(QStringLiteral("optEMail"))->setEnabled(bool(Banka::Kancalar().epostaGonderici));
  bg->addWidget(islem, 1, 0, 1, 2);
  const struct {
    const char* ad;
    const char* yazi;
  } kutuAdlari[] = {{"chk_Liste", "Banka Listesi"}, {"chk_Format", "Banka Dosyası"}, {"chk_Icmal", "İcmal Liste"}};
  for (int i = 0; i < 3; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(kutuAdlari[i].yazi), banka);
    c->setObjectName(QString::fromLatin1(kutuAdlari[i].ad));
    // The boxes start at row 2, below the option group: i = 2 gives row 3, column 0, which leaves
    // row 4 for the start button.
    bg->addWidget(c, 2 + i / 2, i % 2);
  }
  QPushButton* baslat = ui::namedButton(banka, QStringLiteral("cmdBanka"), QStringLiteral("Banka İşlemlerini Başlat"));
  connect(baslat, &QPushButton::clicked, this, [this] { cmdBanka_Click(); });
  bg->addWidget(baslat, 4, 0, 1, 2);
  sag->addWidget(banka);

  auto* alt = new QHBoxLayout;
  const auto onay = OnaySecimiAc(kAd, haklar_);
  connect(dugme(this, alt, "cmdOnay", QStringLiteral("Onay Seçimi")), &QPushButton::clicked, this,
          [this, onay] { onay(this); });
  connect(dugme(this, alt, "Cmd_Cikis", QStringLiteral("Çı&kış (Esc)")), &QPushButton::clicked, this,
          [this] { close(); });
  sag->addStretch(1);
  sag->addLayout(alt);
  ana->addLayout(sag);
}

// Reloads the person sheet for the chosen class and sets its locks again.
void frmOdenek::PersonelYukle() {
  const int i = cmbHizmetSinifi_->currentIndex();
  // Index 0 gives code 0, and so does -1, the index of an empty combo. From 1 on the code comes
  // from siniflar_: index 2 takes siniflar_[2].kod.
  const int kod = i >= 1 && i < siniflar_.size() ? siniflar_[i].kod : 0;
  Komut::Calistir(kOdenekRutini + QStringLiteral("PersonelYukle"), [&] {
    Odeme::PersonelYukle(durum().donem, kod, vspPersonel_);
    // The whole sheet is locked first and the tick column opened afterwards; in the reverse order
    // the ticks would be locked too.
    vspPersonel_.setLocked(CellRange::all(), true);
    vspPersonel_.setFormat(CellRange::column(pSecim), CellFormat::check());
    vspPersonel_.setLocked(CellRange::column(pSecim), false);
  }, Komut::HataDavranisi::Uyari, this);
}

// Reads the boxes as they stand. The net is worked out again from gross and duty instead of being
// read from its box: 1000 gross with 7.59 duty gives 992.41. The rate is not judged here;
// BilgiHazirla does that.
PersonelOdenegiTutari frmOdenek::tutar() const {
  PersonelOdenegiTutari t;
  t.brut = MGenel::NullToCurrency(txtBrutTutar_->text());
  t.damgaOrani = MGenel::NullToCurrency(txtDamgaOrani_->text());
  t.damga = MGenel::NullToCurrency(TxtDamgaVergisi_->text());
  t.net = t.brut - t.damga;
  return t;
}

void frmOdenek::OdenekTutarlariniHesapla() {
  if (hesaplaniyor_) return;
  const PersonelOdenegiTutari t = Odeme::OdenekTutarlariniHesapla(MGenel::NullToCurrency(txtBrutTutar_->text()),
                                                                  MGenel::NullToCurrency(txtDamgaOrani_->text()));
  hesaplaniyor_ = true;
  // A zero duty is shown as an empty box, not as a written 0.
  if (t.damga.isZero())
    TxtDamgaVergisi_->clearValue();
  else
    TxtDamgaVergisi_->setAmount(t.damga);
  hesaplaniyor_ = false;
  // Called directly because the duty box signals only when its text changes. If the gross goes
  // from 100 to 200 and the duty box is empty before and after, no signal comes and the net would
  // stay at 100.
  netiYenile();
}

void frmOdenek::netiYenile() {
  const PersonelOdenegiTutari t = tutar();
  // Only a net of exactly zero empties the box; a duty above the gross makes the net negative, and
  // that value is passed to setAmount.
  if (t.net.isZero())
    txtNetTutar_->clearValue();
  else
    txtNetTutar_->setAmount(t.net);
}

// Must run before secimVar and before anything reads vspBilgi_ or toplam_; each button calls it
// again so that later changes to ticks or amounts count.
void frmOdenek::BilgiHazirla() {
  // What is printed and paid takes the typed stamp rate only as judged: empty or 0 leaves the
  // selection empty and is named when a button finds nothing (secimVar).
  damgaReddi_.clear();
  // Totals and rows are emptied before the rate is judged. Otherwise a refused rate would leave
  // the rows of the previous press, and secimVar would let them through.
  toplam_ = {};
  vspBilgi_.setMaxRows(0);
  try {
    const Hesaplama::YazilanOran oran =
        OdemeCerceveleri::DamgaKutusununOrani(txtDamgaOrani_, durum().donem, kPersonelOdenegiIsi);
    toplam_ = Odeme::BilgiHazirla(vspPersonel_, tutar(), oran, vspBilgi_);
  } catch (const IsHatasi& e) {
    // The message is only kept here; secimVar shows it, so the user gets one warning that also
    // names the document not prepared.
    damgaReddi_ = e.mesaj();
  }
}

// Tests the result of the last BilgiHazirla, so that call must come first. `islem` is the sentence
// that opens the warning.
bool frmOdenek::secimVar(const QString& islem) {
  if (vspBilgi_.maxRows() >= 1) return true;
  QString neden = Odeme::BosSecimNedeni(vspPersonel_, tutar());
  // A reason found in the ticks or amounts goes first; the refused rate is named only when there
  // is no such reason.
  if (neden.isEmpty()) neden = damgaReddi_;
  ui::warning(islem + QStringLiteral("\n\n") + neden, kBaslik, this);
  return false;
}

// Shared gate of the cash voucher and the spending order: it rebuilds the rows itself, then asks
// for at least one row and a total net above zero. A duty typed as high as the gross leaves a net
// of 0 and ends in the second warning.
bool frmOdenek::nakitFisiHazirlanabilir() {
  BilgiHazirla();
  if (!secimVar(QStringLiteral("Ödenek nakit fişi hazırlanmadı."))) return false;
  if (toplam_.dblNet > Para()) return true;
  ui::warning(QStringLiteral("Ödenek nakit fişi hazırlanmadı.\n\nNet tutar sıfırdan büyük değil; damga vergisini "
                             "kontrol ediniz."),
              kBaslik, this);
  return false;
}

void frmOdenek::cmdBordro_Click() {
  BilgiHazirla();
  if (!secimVar(QStringLiteral("Ödenek bordrosu hazırlanmadı."))) return;
  Komut::Calistir(QStringLiteral("ArOdenekBordrosu:General(ReadStables)"), [this] {
    const Donem& d = durum().donem;
    PersonelOdenegiBaskisi b;
    b.kurumAdi = d.KurumAdi;
    b.ayYil = Module_Ortak::AyAdiGetir(d.Ay) + u'/' + d.CalismaYili.trimmed();
    // An empty date box prints as empty text.
    b.tarih = TxtTarih_->date() ? TxtTarih_->date()->toString(QStringLiteral("dd.MM.yyyy")) : QString();
    // The approvals are loaded under this screen's kAd, the name also given to OnaySecimiAc for
    // the "Onay Seçimi" button; the two must stay the same.
    b.onaylar = mvx::liste::ListeBilgisi::onaylariYukle(d.SabitDb, d.BordroDb, kAd, d.Ay);
    ArOdenekBordrosu r(vspBilgi_, tutar(), b);
    rpt::ReportViewer::exec(r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void frmOdenek::cmdNakit_Click() {
  if (!nakitFisiHazirlanabilir()) return;
  // The order is gross, duty, net, taken from the totals of all rows and not from the amount
  // boxes. The leading :: names the type at global scope, since `using namespace Odeme` is in
  // force here.
  frmDigerMasraflarNakitFisi f(haklar_, ::OdenekTutarlari{toplam_.dblBrut, toplam_.dblDamga, toplam_.dblNet}, this);
  f.exec();
}

// Drives the bank list screen from code: copies the options over, fills its selection and amounts
// from vspBilgi_ instead of letting the user choose there, then starts it and triggers its print
// command.
void frmOdenek::cmdBanka_Click() {
  BilgiHazirla();
  if (!secimVar(QStringLiteral("Banka işlemleri başlatılmadı."))) return;
  frmBankaListesi f(haklar_, this);
  if (bankaOnizleyici_) f.setOnizleyici(bankaOnizleyici_);
  // Reads a button of this screen by object name; one that is not found counts as unticked.
  const auto isaret = [&](const char* ad) {
    const auto* k = findChild<QAbstractButton*>(QString::fromLatin1(ad));
    return k && k->isChecked();
  };
  const auto ata = [&](const char* ad, bool deger) {
    if (auto* k = f.findChild<QAbstractButton*>(QString::fromLatin1(ad))) k->setChecked(deger);
  };
  ata("Chk_Maas", false);
  ata("chk_Ogi", false);
  // With exclusive radio buttons the order does not matter: Qt ignores unticking the one that is
  // checked, and ticking another releases it.
  for (const char* ad : {"chk_Liste", "chk_Icmal", "chk_Format", "optListe", "optDisket", "optEMail"}) ata(ad, isaret(ad));
  if (auto* t = f.findChild<QLineEdit*>(QStringLiteral("txtOdemeTuru"))) t->setText(txtOdemeTuru_->text().trimmed());
  // Comes after the boxes have been set, so that the options are read from their new state.
  f.secenekleriOku();
  Banka::BankaListesi& l = f.liste();
  // Written after secenekleriOku so that the options read there do not replace it; Chk_Maas was
  // unticked above.
  l.secenekler().normalMaas = true;  // the net stands in the first amount column
  mvx::grid::Sheet& secim = l.secimTablosu();
  secim.setMaxCols(Banka::kSecimSutunSayisi);
  // Selection and amount sheets are both emptied, so the list holds only the rows added below.
  secim.setMaxRows(0);
  l.bilgi().setMaxRows(0);
  l.kurumBilgisiniSifirla();
  // Every person gets the same net, so it is read once before the loop.
  const Para net = tutar().net;
  const Donem& d = durum().donem;
  for (int r = 1; r <= vspBilgi_.maxRows(); ++r) {
    // The new row number `s` is used for the person's cells and again in bilgiYaz, which ties the
    // amounts to the same row.
    const int s = secim.appendRow();
    const auto al = [&](int c) { return vspBilgi_.text(r, c); };
    secim.setText(s, Banka::sNo, al(pNo));
    secim.setText(s, Banka::sAdSoyad, al(pAdSoyad));
    // Each row is marked, because the choice was already made with the ticks of this screen.
    secim.setText(s, Banka::sIsaret, QStringLiteral("1"));
    secim.setText(s, Banka::sGorev, al(pGorev));
    secim.setText(s, Banka::sTcKimlikNo, al(pVergiNo));
    secim.setText(s, Banka::sSaymanlikKarti, al(pSaymanlikNo));
    secim.setText(s, Banka::sSoyadAd, al(pSoyadAd));
    secim.setText(s, Banka::sHesapNo, al(pBankaHesapNo));
    secim.setText(s, Banka::sAd, al(pAd));
    secim.setText(s, Banka::sSoyad, al(pSoyad));
    secim.setText(s, Banka::sKontrolSayisi, al(pKontrolSayisi));
    secim.setText(s, Banka::sEmekliSicilNo, al(pEmekliSicilNo));
    secim.setText(s, Banka::sKurumSicilNo, al(pSicilNo));
    // The identity number fills two columns of the selection, both from pVergiNo.
    secim.setText(s, Banka::sTcKimlikNo2, al(pVergiNo));
    Banka::KisiTutarlari t;
    t.maasNet = net;
    t.odenecek = net;
    // A person number that is not a whole number becomes 0 through toInt.
    l.bilgiYaz(d, s, al(pNo).toInt(), t);
  }
  f.hazirSatirlarlaBaslat({QStringLiteral("Tutar1"), QStringLiteral("Tutar2"), QStringLiteral("Tutar3")});
  // There is no exec of `f` here; printing follows at once from the rows handed over.
  f.Cmd_Print_Click();
}

// Opens the spending order with the totals and the date already filled in.
void frmOdenek::CMD_HARCAMA_TALIMATI_Click() {
  if (!nakitFisiHazirlanabilir()) return;
  Harcama::OnAyar o;
  o.grup = 1;
  o.tur = Harcama::Tur::EOdenegi;
  o.tarih = TxtTarih_->date();
  // The allowance travels in the yolluk fields of OnAyar, gross and duty of all rows; `tur` marks
  // it as an allowance.
  o.yollukTutari = toplam_.dblBrut;
  o.yollukDamga = toplam_.dblDamga;
  // The rate as it stands in the box, while the two amounts above are totals.
  o.damgaOrani = tutar().damgaOrani;
  // A null result means no dialog was opened, and nothing more is done.
  if (Frm_Harcama_Talimati* f = Frm_Harcama_Talimati::Ac(haklar_, o, this)) {
    // Set before exec, so the dialog is deleted once it closes; `f` must not be used after that
    // call.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->exec();
  }
}
