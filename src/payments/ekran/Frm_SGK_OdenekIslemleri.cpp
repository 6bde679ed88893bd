/*
 * Calculates, corrects and cancels the education allowance of one staff type at a time.
 * PersonelYukle fills satirlar_, and izgarayiGoster copies it to the grid, where row r stands for
 * satirlar_[r - 1]. Edits come back through hucreDegisti, which stores the row and redraws it;
 * yukleniyor_ is true while the code itself writes cells, so that such writes are not taken for
 * edits. The payroll, the bank list and the SGK XML read the grid, whereas the voucher and the
 * spending order read satirlar_, so both have to agree. Closing saves the voucher lines and the
 * changed settings.
 */
#include "payments/ekran/Frm_SGK_OdenekIslemleri.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "bank/ekran/BankaListeEkranlari.h"
#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "payments/Ar_SGK_Odenek_Bordrosu.h"
#include "payments/NakitFisiSatirlari.h"
#include "payments/OdemeOrtak.h"
#include "payments/ekran/OdemeCerceveleri.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "vouchers/YanOdemeFisleri.h"
#include "vouchers/ekran/Frm_Harcama_Talimati.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using namespace Odeme;

namespace {
const QString kEgitimRutini = QStringLiteral("Frm_SGK_OdenekIslemleri:");
const QString kEgitimBrutYok = QStringLiteral("Brüt tutar girilmedi. Lütfen brüt tutarı giriniz.");
}  // namespace

// olustur comes first because everything after it works on the widgets. The people are loaded
// last, once the settings, the rates and the stamp rate are in place.
Frm_SGK_OdenekIslemleri::Frm_SGK_OdenekIslemleri(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("EĞİTİM ÖDENEĞİ HESAPLAMA"));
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

  // The settings, then the first stored row's gross and stamp rate over them.
  yukleniyor_ = true;
  const Donem& d = durum().donem;
  yuklenenAyarlar_ = AyarlariOku(d.ProgramYolu, AyarDosyasi::EgitimOdenegi);
  const OdemeAyarlari& a = yuklenenAyarlar_;
  txtTutar_->setText(a.satir1);
  CHK_BES_KESINTISI_VAR_->setChecked(a.besKesintisi);
  // The setting may be absent from the file; the box then keeps the state it was built with.
  if (a.kisaVadeliYaslilikta) chkKisaVadeliYasliliktaCiksin_->setChecked(*a.kisaVadeliYaslilikta);
  txtBelgeTuru_->setText(a.belgeTuru);
  txtKanunNo_->setText(a.kanunNo);
  txtDosyaAdi_->setText(a.dosyaAdi);
  txtDosyaDizini_->setText(a.dosyaDizini);
  // The stamp rate starts from the rate the stored rows were paid at, else the month's own.
  std::optional<Para> kayitliDamga;
  // With no stored row the gross box is left alone and kayitliDamga stays empty, which selects the
  // month's rate below. Both reads share one action: if the first throws, oranlar_ is not read and
  // keeps its initial values.
  Komut::Calistir(kEgitimRutini + QStringLiteral("Form_Load"), [&] {
    if (const auto ilk = IlkSaklananOdenek(d)) {
      TXT_BRUT_TUTAR_->setAmount(ilk->brut);
      kayitliDamga = ilk->damgaOrani;
    }
    oranlar_ = SgkOranlariniOku(d);
  }, Komut::HataDavranisi::Uyari, this);
  OdemeCerceveleri::DamgaKutusunuDoldur(txtDamgaVergiOrani_, d, kayitliDamga);
  yukleniyor_ = false;
  PersonelYukle();
}

Frm_SGK_OdenekIslemleri::~Frm_SGK_OdenekIslemleri() = default;

void Frm_SGK_OdenekIslemleri::olustur() {
  auto* ana = new QVBoxLayout(this);

  auto* ust = new QHBoxLayout;
  auto* tur = new QGroupBox(QStringLiteral("Personel Durumu"), this);
  tur->setObjectName(QStringLiteral("fraPersonelDurumu"));
  auto* turDuzen = new QVBoxLayout(tur);
  opt10_ = new QRadioButton(QStringLiteral("657-4/B Sözleşmeli Personel"), tur);
  opt10_->setObjectName(QStringLiteral("OPT_UCRETLI_10"));
  opt7_ = new QRadioButton(QStringLiteral("Sözleşmeli Personel(Geçici-SSK)"), tur);
  opt7_->setObjectName(QStringLiteral("OPT_UCRETLI_7"));
  opt10_->setChecked(true);
  turDuzen->addWidget(opt10_);
  turDuzen->addWidget(opt7_);
  ust->addWidget(tur);
  // clicked is emitted for the user's click but not for setChecked, so setPersonelTuru can set the
  // buttons without calling itself again.
  connect(opt10_, &QRadioButton::clicked, this, [this] { setPersonelTuru(10); });
  connect(opt7_, &QRadioButton::clicked, this, [this] { setPersonelTuru(7); });

  auto* kutular = new QGroupBox(this);
  kutular->setObjectName(QStringLiteral("fraTutarlar"));
  auto* g = new QGridLayout(kutular);
  TXT_BRUT_TUTAR_ = new ui::AmountEdit(kutular);
  TXT_BRUT_TUTAR_->setObjectName(QStringLiteral("TXT_BRUT_TUTAR"));
  txtDamgaVergiOrani_ = new ui::NumberEdit(kutular);
  txtDamgaVergiOrani_->setObjectName(QStringLiteral("txtDamgaVergiOrani"));
  txtDamgaVergiOrani_->setDecimals(4);
  txtDamgaVergiOrani_->setRange(0, 1000);
  TXT_BASLAMA_TARIHI_ = new ui::DatePicker(kutular);
  TXT_BASLAMA_TARIHI_->setObjectName(QStringLiteral("TXT_BASLAMA_TARIHI"));
  g->addWidget(new QLabel(QStringLiteral(" Brüt Tutar"), kutular), 0, 0);
  g->addWidget(TXT_BRUT_TUTAR_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral(" Damga Vergisi Oranı (Binde)"), kutular), 1, 0);
  g->addWidget(txtDamgaVergiOrani_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), kutular), 2, 0);
  g->addWidget(TXT_BASLAMA_TARIHI_, 2, 1);
  CHK_BES_KESINTISI_VAR_ = new QCheckBox(QStringLiteral("BES Kesintisi Hesapla"), kutular);
  CHK_BES_KESINTISI_VAR_->setObjectName(QStringLiteral("CHK_BES_KESINTISI_VAR"));
  g->addWidget(CHK_BES_KESINTISI_VAR_, 3, 0, 1, 2);
  // Kept only in the settings file.
  txtTutar_ = new QLineEdit(kutular);
  txtTutar_->setObjectName(QStringLiteral("txtTutar"));
  txtTutar_->hide();
  ust->addWidget(kutular);
  ust->addStretch(1);
  ana->addLayout(ust);

  auto* izgaraSatiri = new QHBoxLayout;
  Command1_ = ui::namedButton(this, QStringLiteral("Command1"), QString());
  Command1_->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
  Command1_->setToolTip(QStringLiteral("Tümünü Seç / Hiçbirini Seçme"));
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  izgaraSatiri->addWidget(Command1_, 0, Qt::AlignTop);
  gridPersonel_ = new mvx::grid::GridView(this);
  gridPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  gridPersonel_->setSheet(&vspPersonel_);
  gridPersonel_->setCheckToggle(eSecim, mvx::grid::GridView::CheckToggle::ZeroToOneElseZero);
  izgaraSatiri->addWidget(gridPersonel_, 1);
  ana->addLayout(izgaraSatiri, 1);
  connect(gridPersonel_, &mvx::grid::GridView::cellChanged, this, [this](int c, int r) { hucreDegisti(c, r); });

  auto* dugmeler = new QHBoxLayout;
  // Returns the button it has added, so that the click can be connected in the same statement.
  const auto dugme = [&](QWidget* sahip, QBoxLayout* duzen, const char* ad, const QString& yazi) {
    QPushButton* b = ui::namedButton(sahip, QString::fromLatin1(ad), yazi);
    duzen->addWidget(b);
    return b;
  };
  connect(dugme(this, dugmeler, "cmdHesapla", QStringLiteral("Hesapla")), &QPushButton::clicked, this,
          [this] { cmdHesapla_Click(); });
  connect(dugme(this, dugmeler, "cmdHesapIptal", QStringLiteral("Hesapları İptal Et")), &QPushButton::clicked, this,
          [this] { cmdHesapIptal_Click(); });
  const auto onay = OnaySecimiAc(kAd, haklar_);
  connect(dugme(this, dugmeler, "cmdOnay", QStringLiteral("Onay Seçimi")), &QPushButton::clicked, this,
          [this, onay] { onay(this); });
  QPushButton* listeler = dugme(this, dugmeler, "CMD_LISTELER", QStringLiteral("Ödenek Listeleri"));
  dugmeler->addStretch(1);
  connect(dugme(this, dugmeler, "Cmd_Cikis", QStringLiteral("Çı&kış (Esc)")), &QPushButton::clicked, this,
          [this] { close(); });
  ana->addLayout(dugmeler);

  // The frames "Listeler" and "Nakit Fişi".
  const OdemeCerceveleri::Listeler l = OdemeCerceveleri::ListelerKur(this, QStringLiteral("Listeler"));
  FRA_LISTELER_ = l.panel;
  txtBelgeTuru_ = l.belgeTuru;
  txtKanunNo_ = l.kanunNo;
  txtDosyaDizini_ = l.dosyaDizini;
  txtDosyaAdi_ = l.dosyaAdi;
  connect(l.harcama, &QPushButton::clicked, this, [this] { CMD_HARCAMA_TALIMATI_Click(); });
  connect(l.bordro, &QPushButton::clicked, this, [this] { cmdBordro_Click(); });
  connect(l.banka, &QPushButton::clicked, this, [this] { cmdBankaListesi_Click(); });
  connect(l.nakit, &QPushButton::clicked, this, [this] { cmdNakit_Click(); });
  // l is captured by value, as the local struct is gone by the time of the click. The insured
  // people are gathered from the grid at that moment, so the XML follows the current rows.
  connect(l.xml, &QPushButton::clicked, this,
          [this, l] { OdemeCerceveleri::SgkXmlHazirla(this, l, SgkSigortalilari(vspPersonel_, kEgitimSgkSutunlari)); });
  connect(listeler, &QPushButton::clicked, this, [this, listeler] { ui::showPanel(FRA_LISTELER_, listeler); });

  // Lays out the default lines; the stored ones are read only when the voucher is first opened.
  VarsayilanFis(FisTuru::EgitimOdenegi, vspNakit_);
  const OdemeCerceveleri::Nakit n = OdemeCerceveleri::NakitKur(this, vspNakit_);
  fraNakit_ = n.panel;
  gridNakit_ = n.izgara;
  chkKisaVadeliYasliliktaCiksin_ = n.birlestir;
  // Changing the merge choice refills the voucher at once. Setting the box in the constructor does
  // not, since that emits no clicked signal.
  connect(n.birlestir, &QCheckBox::clicked, this, [this] { nakitFisiDoldur(); });
  connect(n.yazdir, &QPushButton::clicked, this, [this] { cmdNakitYazdir_Click(); });
}

// The values are passed by position: gross, stamp rate, BES choice. Their order has to match
// OdenekGirdisi.
OdenekGirdisi Frm_SGK_OdenekIslemleri::girdi() const {
  return {MGenel::NullToCurrency(TXT_BRUT_TUTAR_->text()), MGenel::NullToCurrency(txtDamgaVergiOrani_->text()),
          CHK_BES_KESINTISI_VAR_->isChecked()};
}

// Anything other than 7 is taken as 10, so setPersonelTuru(4) selects type 10. The rows are loaded
// afresh, so ticks and results that were calculated but not stored do not survive a change of
// type.
void Frm_SGK_OdenekIslemleri::setPersonelTuru(int tur) {
  personelTuru_ = tur == 7 ? 7 : 10;
  (personelTuru_ == 7 ? opt7_ : opt10_)->setChecked(true);
  PersonelYukle();
}

void Frm_SGK_OdenekIslemleri::PersonelYukle() {
  // Cleared before the load, so that after a failure the rows of the other staff type do not stay
  // under the new choice.
  satirlar_.clear();
  Komut::Calistir(kEgitimRutini + QStringLiteral("PersonelYukle"),
                  [this] { satirlar_ = Odeme::PersonelYukle(durum().donem, personelTuru_); },
                  Komut::HataDavranisi::Uyari, this);
  izgarayiGoster();
}

// Rebuilds the whole grid from satirlar_. Everything is locked first, then the tick column is
// opened, then the deduction cells row by row; an earlier unlock would be undone by the general
// lock.
void Frm_SGK_OdenekIslemleri::izgarayiGoster() {
  yukleniyor_ = true;
  {
    // The batch ends with the inner block, while yukleniyor_ is still true, so a cell change
    // reported at that point would also be ignored.
    mvx::grid::Sheet::UpdateBatch toplu(vspPersonel_);
    IzgarayiDoldur(satirlar_, vspPersonel_);
    vspPersonel_.setLocked(CellRange::all(), true);
    vspPersonel_.setFormat(CellRange::column(eSecim), CellFormat::check());
    vspPersonel_.setLocked(CellRange::column(eSecim), false);
    vspPersonel_.setFormat(CellRange::columns(eBrut, eNet), CellFormat::edit().aligned(Qt::AlignRight | Qt::AlignVCenter));
    for (int r = 1; r <= vspPersonel_.maxRows(); ++r) kilitleriAyarla(r);
  }
  yukleniyor_ = false;
}

// The cells from eYaslilikKisi to eBes can be edited only while the row is ticked.
void Frm_SGK_OdenekIslemleri::kilitleriAyarla(int r) {
  vspPersonel_.setLocked(CellRange::block(r, eYaslilikKisi, r, eBes), !vspPersonel_.isTicked(r, eSecim));
}

bool Frm_SGK_OdenekIslemleri::hakVar() { return davranis_->requireWriteRight(); }

// Handles one changed cell. A tick only updates the flag and the locks; a deduction is checked,
// applied to a copy, totalled and stored, and the copy replaces the row only if storing succeeded.
void Frm_SGK_OdenekIslemleri::hucreDegisti(int c, int r) {
  // Row 0 is the heading and has no entry in the list; row 1 is satirlar_[0].
  if (yukleniyor_ || r < 1 || r > satirlar_.size()) return;
  EgitimOdenegiSatiri& s = satirlar_[r - 1];
  if (c == eSecim) {
    s.secili = vspPersonel_.isTicked(r, eSecim);
    kilitleriAyarla(r);
    return;
  }
  if (c < eYaslilikKisi || c > eBes) return;
  const QString metin = vspPersonel_.text(r, c).trimmed();
  const std::optional<Para> tutar = OdemeCerceveleri::HucreTutari(metin);
  // SatiriIzgarayaYaz writes cells of the same grid, which would bring control back here. Every
  // way out from this point has to clear the flag, or later edits would be ignored.
  yukleniyor_ = true;
  if (!tutar) {
    ui::warning(kGecersizTutar, QStringLiteral("Uyarı"), this);
    // Text that is not an amount is replaced by rewriting the row from its unchanged values.
    SatiriIzgarayaYaz(s, vspPersonel_, r);
    yukleniyor_ = false;
    return;
  }
  // Working on a copy keeps s as it was until the store succeeds. If a health share of 100 is
  // changed to 120 and storing fails, s still holds 100 and the cell goes back to it.
  EgitimOdenegiSatiri yeni = s;
  // Whatever is neither eYaslilikKisi nor eSaglikKisi falls to bes, so another column placed
  // inside this range would need a case of its own.
  Para& hedef = c == eYaslilikKisi ? yeni.t.yaslilikKisi : c == eSaglikKisi ? yeni.t.saglikKisi : yeni.t.bes;
  hedef = *tutar;
  // The totals follow the typed share before the row is stored, so that the share and its sums are
  // written together.
  SatirToplamlariniHesapla(yeni.t);
  bool yazildi = true;
  // Without the write right an edit is not kept even on the screen: yazildi stays false and the
  // old values are written back.
  if (!davranis_->writeRight()) {
    davranis_->requireWriteRight();
    yazildi = false;
  } else {
    yazildi = Komut::Calistir(kEgitimRutini + QStringLiteral("vspPersonel_Change"),
                              [&] {
                                OdenekKaydet(durum().donem, yeni,
                                             OdemeCerceveleri::DamgaKutusununOrani(txtDamgaVergiOrani_, durum().donem,
                                                                                   kEgitimOdenegiIsi));
                              },
                              Komut::HataDavranisi::Uyari, this);
  }
  // s is a reference into satirlar_, so this updates the list that the voucher and the spending
  // order use.
  if (yazildi) s = yeni;
  SatiriIzgarayaYaz(s, vspPersonel_, r);
  yukleniyor_ = false;
}

// An empty list shows nothing, so callers can pass on their result without testing it.
void Frm_SGK_OdenekIslemleri::hatalariGoster(const QList<KisiHatasi>& hatalar) {
  if (hatalar.isEmpty()) return;
  QStringList satirlar{QStringLiteral("Şu kişilerin bilgileri kaydedilemedi; kayıtları önceki haliyle duruyor:")};
  for (const KisiHatasi& h : hatalar) satirlar << QStringLiteral("%1 %2: %3").arg(h.perNo).arg(h.adSoyad, h.mesaj);
  ui::warning(satirlar.join(u'\n'), QStringLiteral("Uyarı"), this);
}

// Calculates even without the write right; kaydet then tells OdenekleriHesapla not to store. The
// inputs are read once at the start, and a zero gross ends the run before any row is touched.
void Frm_SGK_OdenekIslemleri::cmdHesapla_Click() {
  const OdenekGirdisi g = girdi();
  if (g.brut.isZero()) {
    ui::warning(kEgitimBrutYok, QStringLiteral("Uyarı"), this);
    return;
  }
  const bool kaydet = davranis_->writeRight();
  QList<KisiHatasi> hatalar;
  {
    ui::BusyCursor kum;
    Komut::Calistir(kEgitimRutini + QStringLiteral("cmdHesapla_Click"),
                    [&] { hatalar = OdenekleriHesapla(durum().donem, satirlar_, oranlar_, g, kaydet); },
                    Komut::HataDavranisi::Uyari, this);
    // Redrawn whether or not the action succeeded, so that the cells match satirlar_ again.
    izgarayiGoster();
  }
  // Comes after the redraw, so the results are already in the grid when the missing right is dealt
  // with.
  if (!kaydet) davranis_->requireWriteRight();
  hatalariGoster(hatalar);
}

// Unlike the calculation, cancelling needs the write right from the start. With nothing ticked it
// ends at once, before the right is even asked for; the question has No as its default.
void Frm_SGK_OdenekIslemleri::cmdHesapIptal_Click() {
  const int n = vspPersonel_.countTicked(eSecim);
  if (n == 0 || !hakVar()) return;
  if (!ui::askYesNo(QStringLiteral("Seçili %1 kişinin eğitim ödeneği hesapları silinecek. Devam edilsin mi?").arg(n),
                    QStringLiteral("UYARI"), ui::Answer::No, this))
    return;
  QList<KisiHatasi> hatalar;
  {
    ui::BusyCursor kum;
    // The count above comes from the grid, but the action gets satirlar_; the two agree because
    // hucreDegisti and Command1_Click carry each tick into the list.
    Komut::Calistir(kEgitimRutini + QStringLiteral("cmdHesapIptal_Click"),
                    [&] { hatalar = OdenekleriIptalEt(durum().donem, satirlar_); }, Komut::HataDavranisi::Uyari,
                    this);
    izgarayiGoster();
  }
  hatalariGoster(hatalar);
}

void Frm_SGK_OdenekIslemleri::Command1_Click() {
  tumunuSec_ = tumunuSec_ == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
  const bool secili = tumunuSec_ == QLatin1String("1");
  Command1_->setIcon(style()->standardIcon(secili ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
  for (EgitimOdenegiSatiri& s : satirlar_) s.secili = secili;
  // With the flag set, hucreDegisti does not react to these writes, so the list is set above and
  // the locks are set here. The locked block has to stay the same as in kilitleriAyarla.
  yukleniyor_ = true;
  for (int r = 1; r <= vspPersonel_.maxRows(); ++r) {
    vspPersonel_.setText(r, eSecim, tumunuSec_);
    vspPersonel_.setLocked(CellRange::block(r, eYaslilikKisi, r, eBes), !secili);
  }
  yukleniyor_ = false;
}

void Frm_SGK_OdenekIslemleri::cmdBordro_Click() {
  Komut::Calistir(QStringLiteral("Ar_SGK_Odenek_Bordrosu:General(ReadStables)"), [this] {
    Ar_SGK_Odenek_Bordrosu r(vspPersonel_, OdenekBordrosuBaskisi::donemden(durum().donem, kAd));
    rpt::ReportViewer::exec(r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Frm_SGK_OdenekIslemleri::cmdBankaListesi_Click() {
  BankaListeEkranlari::FazlaMesaiBankaListesiGoster(vspPersonel_, kAd, this);
}

// Fills the voucher from the totals of satirlar_, so a corrected share counts once it has been
// stored. It runs at each opening and whenever the merge box is clicked.
void Frm_SGK_OdenekIslemleri::nakitFisiDoldur() {
  const bool birlestir = chkKisaVadeliYasliliktaCiksin_->isChecked();
  NakitFisiDoldur(FisTuru::EgitimOdenegi, vspNakit_, EgitimFisToplamlari(satirlar_), birlestir);
  // An unbalanced voucher gets a red total line; a balanced one gets an unset colour, which
  // replaces the red of an earlier fill.
  const QColor renk = FisDengeli(vspNakit_) ? QColor() : QColor(Qt::red);
  vspNakit_.setForeColor(CellRange::block(fToplam, fBorc, fToplam, fAlacak), renk);
}

void Frm_SGK_OdenekIslemleri::cmdNakit_Click() {
  // Read once per window, because a second read would discard line edits made since the first.
  // nakitAcildi_ also lets ayarlariKaydet know that the lines are the user's own.
  if (!nakitAcildi_) FisiYukle(durum().donem.ProgramYolu, FisTuru::EgitimOdenegi, vspNakit_);
  nakitAcildi_ = true;
  nakitFisiDoldur();
  ui::showPanel(fraNakit_, this);
}

void Frm_SGK_OdenekIslemleri::cmdNakitYazdir_Click() {
  const Donem& d = durum().donem;
  // The lines are saved before the balance question, so they are kept even if the user then
  // decides not to print. A failed save warns and printing goes on.
  if (!FisiKaydet(d.ProgramYolu, FisTuru::EgitimOdenegi, vspNakit_))
    ui::warning(QStringLiteral("Nakit fişinin satırları kaydedilemedi: %1")
                    .arg(FisDosyasi(d.ProgramYolu, FisTuru::EgitimOdenegi)),
                QStringLiteral("Uyarı"), this);
  // A balanced voucher skips the question; an unbalanced one is printed only after a Yes, with No
  // as the default.
  if (!FisDengeli(vspNakit_) && !ui::askYesNo(kDengesizFis, QStringLiteral("UYARI"), ui::Answer::No, this)) return;
  Komut::Calistir(kEgitimRutini + QStringLiteral("cmdNakitYazdir_Click"), [&] {
    auto r = YanOdeme::Rapor(d, vspNakit_, YanOdeme::Tur::FazlaMesai, QDate::currentDate());
    rpt::ReportViewer::exec(*r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Frm_SGK_OdenekIslemleri::CMD_HARCAMA_TALIMATI_Click() {
  Harcama::OnAyar o;
  // Staff type 7 becomes group 4 of the spending order, and type 10 becomes group 5.
  o.grup = personelTuru_ == 7 ? 4 : 5;
  o.tur = Harcama::Tur::EOdenegi;
  Komut::Calistir(kEgitimRutini + QStringLiteral("CMD_HARCAMA_TALIMATI_Click"), [&] {
    // The rate comes from the first stored row and not from the box, so a rate typed but not yet
    // used in a stored calculation has no effect here. With nothing stored, a default Para is
    // passed.
    const auto ilk = IlkSaklananOdenek(durum().donem);
    o.damgaOrani = ilk ? ilk->damgaOrani : Para();
  }, Komut::HataDavranisi::Uyari, this);
  QList<Harcama::KisiSatiri> kisiler;
  for (const EgitimOdenegiSatiri& s : satirlar_) {
    // Only ticked people go into the order; the screen still opens when there are none.
    if (!s.secili) continue;
    kisiler << Harcama::KisiSatiri{s.perNo,     s.adSoyad,      s.gorev, personelTuru_, s.besSirketi,
                                   s.sendika, s.tcKimlikNo, s.ad,    s.soyad};
  }
  o.kisiler = kisiler;
  // Ac can return null, and then nothing is opened. With WA_DeleteOnClose the dialog deletes
  // itself after closing, so f must not be used after exec.
  if (Frm_Harcama_Talimati* f = Frm_Harcama_Talimati::Ac(haklar_, o, this)) {
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->exec();
  }
}

// Starts from the loaded settings, so that fields without a widget on this screen are written back
// unchanged.
OdemeAyarlari Frm_SGK_OdenekIslemleri::ekrandakiAyarlar() const {
  OdemeAyarlari a = yuklenenAyarlar_;
  a.satir1 = txtTutar_->text();
  a.besKesintisi = CHK_BES_KESINTISI_VAR_->isChecked();
  a.damgaOrani = txtDamgaVergiOrani_->text();
  a.kisaVadeliYaslilikta = chkKisaVadeliYasliliktaCiksin_->isChecked();
  a.belgeTuru = txtBelgeTuru_->text().trimmed();
  a.kanunNo = txtKanunNo_->text().trimmed();
  a.dosyaAdi = txtDosyaAdi_->text().trimmed();
  a.dosyaDizini = txtDosyaDizini_->text().trimmed();
  return a;
}

void Frm_SGK_OdenekIslemleri::ayarlariKaydet() {
  const Donem& d = durum().donem;
  // Stands before the comparison because the voucher lines are saved even when no setting has
  // changed. Before the first opening the sheet holds only default lines, which must not replace
  // the stored ones.
  if (nakitAcildi_) FisiKaydet(d.ProgramYolu, FisTuru::EgitimOdenegi, vspNakit_);
  const OdemeAyarlari a = ekrandakiAyarlar();
  const OdemeAyarlari& y = yuklenenAyarlar_;
  // Each field set in ekrandakiAyarlar has to be compared here, or a change to that field alone
  // would not be saved. A kisaVadeliYaslilikta absent from the file differs from either state of
  // the box, so the settings are then written without any edit.
  const bool ayni = a.satir1 == y.satir1 && a.besKesintisi == y.besKesintisi && a.damgaOrani == y.damgaOrani &&
                    a.kisaVadeliYaslilikta == y.kisaVadeliYaslilikta && a.belgeTuru == y.belgeTuru &&
                    a.kanunNo == y.kanunNo && a.dosyaAdi == y.dosyaAdi && a.dosyaDizini == y.dosyaDizini;
  if (ayni) return;
  QString hata;
  // The loaded copy is replaced only after a successful write, so the difference remains and a
  // later close tries again.
  if (AyarlariKaydet(d.ProgramYolu, AyarDosyasi::EgitimOdenegi, a, &hata))
    yuklenenAyarlar_ = a;
  else
    ui::warning(hata, QStringLiteral("Uyarı"), this);
}

// Saves while the widgets can still be read. A failed save warns but does not stop the closing.
void Frm_SGK_OdenekIslemleri::closeEvent(QCloseEvent* olay) {
  ayarlariKaydet();
  QDialog::closeEvent(olay);
}
