#include "declarations/web/Frm_IseGirisCikisTekTek.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ekran/FormProcedures.h"
#include "common/ekran/Formlar.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/IseGirisCikisListesi.h"
#include "declarations/SgkListeleri.h"
#include "declarations/web/WebModule.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/NamedButton.h"
#include "platform/web/PageScript.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;
using namespace Bildirge;
using namespace Bildirge::SgkWeb;

namespace {

constexpr int kKontrolSutunu = 10;
// Columns of the check grid.
enum : int { kNo = 1, kAdi, kSoyadi, kSinif, kAlan, kDal, kTc, kTarih, kEvrakTarihi, kEvrakSayisi };

const QColor kYesil(0, 255, 0), kKirmizi(255, 0, 0);

QCheckBox* isaret(QWidget* sahip, const QString& ad, const QString& metin) {
  auto* c = new QCheckBox(metin, sahip);
  c->setObjectName(ad);
  c->setChecked(true);
  return c;
}

// Shows "İptal" as usable while a page is awaited.
class IptalEdilebilir {
 public:
  explicit IptalEdilebilir(QPushButton* d) : d_(d) { d_->setEnabled(true); }
  ~IptalEdilebilir() { d_->setEnabled(false); }

 private:
  QPushButton* d_;
};

}  // namespace

QList<QStringList> TekTekGirdisi::IsaretliSatirlar(const mvx::grid::Sheet& detay) {
  QList<QStringList> satirlar;
  for (int r = 1; r <= detay.maxRows(); ++r) {
    if (detay.text(r, GcSutun::Secim).trimmed() != u"1") continue;
    QStringList s;
    for (int c = 1; c <= 24; ++c) s.append(detay.text(r, c).trimmed());
    satirlar.append(s);
  }
  return satirlar;
}

Frm_IseGirisCikisTekTek::Frm_IseGirisCikisTekTek(const TekTekGirdisi& girdi, const EkranHaklari& haklar,
                                                 TarayiciUretici uretici, const TekTekAyarlari& ayarlar,
                                                 QWidget* parent, mvx::web::Browser* ayniProfil)
    : QDialog(parent),
      girdi_(girdi),
      haklar_(haklar),
      uretici_(std::move(uretici)),
      ayarlar_(ayarlar),
      acilirPencereMi_(ayniProfil != nullptr) {
  setObjectName(kFormAdi);
  kur();
  // The browser is made only when there is somebody to send.
  if (!girdi_.satirlar.isEmpty() && uretici_) tarayici_ = uretici_(FraWeb_, ayniProfil);
  if (tarayici_) {
    if (QWidget* v = tarayici_->view()) FraWeb_->layout()->addWidget(v);
    connect(tarayici_.get(), &mvx::web::Browser::loadStarted, this, [this] { sonYuklemeBasarili_ = true; });
    connect(tarayici_.get(), &mvx::web::Browser::loadFinished, this, [this](bool ok) {
      sonYuklemeBasarili_ = ok;
      TarayiciYerlestir();
      FraWeb_->setEnabled(true);
    });
    connect(tarayici_.get(), &mvx::web::Browser::loadProgress, this, [this](int yuzde) {
      ProgressBar1_->setRange(0, 100);
      ProgressBar1_->setValue(0);
      if (yuzde >= 0) ProgressBar1_->setValue(yuzde);
    });
    tarayici_->setPopupHandler([this](bool kullanici) { return acilirPencereIste(kullanici); });
  }
  resize(1260, 660);
  genelmodule::CenterForm(this);
  TekTekHazirla();
}

Frm_IseGirisCikisTekTek::~Frm_IseGirisCikisTekTek() {
  if (tarayici_) tarayici_->cancelWait();
  // The view belongs to the frame; the browser goes first, taking its view with it.
  tarayici_.reset();
}

void Frm_IseGirisCikisTekTek::kur() {
  LBL_ISLEM_TURU_ = new QLabel(this);
  LBL_ISLEM_TURU_->setObjectName(QStringLiteral("LBL_ISLEM_TURU"));
  QFont f = LBL_ISLEM_TURU_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  LBL_ISLEM_TURU_->setFont(f);

  LBL_SUNUCU_ = new QLabel(this);
  LBL_SUNUCU_->setObjectName(QStringLiteral("LBL_SUNUCU"));
  LBL_SUNUCU_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  SPR_PERSONEL_ = new GridView(this);
  SPR_PERSONEL_->setObjectName(QStringLiteral("SPR_PERSONEL"));
  {
    mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
    GirisCikisIzgarasiniHazirla(s);
    s.setMaxCols(24);
    s.setFormat(CellRange::all(), CellFormat::staticText());
    s.setLocked(CellRange::all(), true);
  }
  SPR_PERSONEL_->setVisibleRowsHint(5);
  SPR_LISTE_ = new GridView(this);
  SPR_LISTE_->setObjectName(QStringLiteral("SPR_LISTE"));
  SPR_LISTE_->sheet().setMaxCols(24);
  SPR_LISTE_->hide();

  TXT_OGRENCI_SAYISI_ = new QLineEdit(this);
  TXT_OGRENCI_SAYISI_->setObjectName(QStringLiteral("TXT_OGRENCI_SAYISI"));
  TXT_OGRENCI_SAYISI_->setReadOnly(true);
  TXT_OGRENCI_SAYISI_->setMaximumWidth(TXT_OGRENCI_SAYISI_->fontMetrics().horizontalAdvance(QStringLiteral("0000 / 0000")) + 20);

  FraWeb_ = new QGroupBox(this);
  FraWeb_->setObjectName(QStringLiteral("FraWeb"));
  auto* web = new QVBoxLayout(FraWeb_);
  web->setContentsMargins(2, 2, 2, 2);
  ProgressBar1_ = new QProgressBar(this);
  ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->setValue(0);
  ProgressBar1_->setMaximumHeight(ProgressBar1_->fontMetrics().height() + 4);

  FRA_ISLEMLER_ = new QGroupBox(this);
  FRA_ISLEMLER_->setObjectName(QStringLiteral("FRA_ISLEMLER"));
  auto* CmdAktar = mvx::ui::namedButton(FRA_ISLEMLER_, QStringLiteral("CmdAktar"), QStringLiteral("İŞLEMİ BAŞLAT"));
  auto* CmdAnaSayfa = mvx::ui::namedButton(FRA_ISLEMLER_, QStringLiteral("CmdAnaSayfa"), QStringLiteral("ANA SAYFA"));
  auto* CMD_KONTROL = mvx::ui::namedButton(FRA_ISLEMLER_, QStringLiteral("CMD_KONTROL"), QStringLiteral("KONTROL İŞLEMİ"));
  auto* CMD_YAZDIR = mvx::ui::namedButton(FRA_ISLEMLER_, QStringLiteral("CMD_YAZDIR"), QStringLiteral("YAZDIR"));
  CmdIptal_ = mvx::ui::namedButton(FRA_ISLEMLER_, QStringLiteral("CmdIptal"), QStringLiteral("İptal"));
  CmdIptal_->setEnabled(false);
  auto* CmdCikis = mvx::ui::namedButton(FRA_ISLEMLER_, QStringLiteral("CmdCikis"), QStringLiteral("KAPAT"));
  {
    auto* h = new QHBoxLayout(FRA_ISLEMLER_);
    for (QPushButton* b : {CmdAktar, CmdAnaSayfa, CMD_KONTROL, CMD_YAZDIR, CmdIptal_, CmdCikis}) h->addWidget(b);
  }

  // ---- the check frame (hidden on opening) ----
  FRA_KONTROL_ = new QGroupBox(QStringLiteral("Kontrol İşlemi"), this);
  FRA_KONTROL_->setObjectName(QStringLiteral("FRA_KONTROL"));
  vaSpread1_ = new GridView(FRA_KONTROL_);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  {
    mvx::grid::Sheet& s = vaSpread1_->sheet();
    s.setMaxCols(kKontrolSutunu);
    s.setMaxRows(0);
    s.setTexts(0, 1,
               {QStringLiteral("Personel No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıf"),
                QStringLiteral("Alanı"), QStringLiteral("Dalı"), QStringLiteral("T.C.Kimlik No"),
                QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("Evrak Tarihi"), QStringLiteral("Evrak Sayısı")});
    s.setFormat(CellRange::all(), CellFormat::staticText());
    s.setLocked(CellRange::all(), true);
  }
  vaSpread1_->setVisibleRowsHint(5);
  LBL_ACIKLAMA1_ = new QLabel(FRA_KONTROL_);
  LBL_ACIKLAMA1_->setObjectName(QStringLiteral("LBL_ACIKLAMA1"));
  LBL_ACIKLAMA1_->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); color: black; padding: 2px;"));
  LBL_ACIKLAMA2_ = new QLabel(FRA_KONTROL_);
  LBL_ACIKLAMA2_->setObjectName(QStringLiteral("LBL_ACIKLAMA2"));
  LBL_ACIKLAMA2_->setStyleSheet(QStringLiteral("background-color: rgb(255,0,0); color: white; padding: 2px;"));
  auto* CMD_BASLAT = mvx::ui::namedButton(FRA_KONTROL_, QStringLiteral("CMD_BASLAT"), QStringLiteral("Kontrol İşlemini Başlat"));
  auto* CMD_LISTE = mvx::ui::namedButton(FRA_KONTROL_, QStringLiteral("CMD_LISTE"), QStringLiteral("Yazdır"));
  auto* Command4 = mvx::ui::namedButton(FRA_KONTROL_, QStringLiteral("Command4"), QStringLiteral("Kapat"));
  CHK_ISLEM_OLAN_ = isaret(FRA_KONTROL_, QStringLiteral("CHK_ISLEM_OLAN"), QStringLiteral("Listede İşlemi Gerçekleşenler Çıksın"));
  CHK_ISLEM_OLMAYAN_ =
      isaret(FRA_KONTROL_, QStringLiteral("CHK_ISLEM_OLMAYAN"), QStringLiteral("Listede İşlemi Gerçekleşmeyenler Çıksın"));
  {
    auto* g = new QGridLayout(FRA_KONTROL_);
    g->addWidget(vaSpread1_, 0, 0, 1, 6);
    g->addWidget(LBL_ACIKLAMA1_, 1, 0);
    g->addWidget(LBL_ACIKLAMA2_, 1, 1);
    g->addWidget(CHK_ISLEM_OLAN_, 1, 2);
    g->addWidget(CHK_ISLEM_OLMAYAN_, 1, 3);
    auto* h = new QHBoxLayout;
    h->addWidget(CMD_BASLAT);
    h->addWidget(CMD_LISTE);
    h->addWidget(Command4);
    g->addLayout(h, 1, 5);
    g->setColumnStretch(4, 1);
  }
  FRA_KONTROL_->hide();

  auto* ust = new QHBoxLayout;
  ust->addWidget(LBL_ISLEM_TURU_, 1);
  ust->addWidget(LBL_SUNUCU_);
  ust->addWidget(new QLabel(QStringLiteral(" Personel Sayısı"), this));
  ust->addWidget(TXT_OGRENCI_SAYISI_);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(SPR_PERSONEL_);
  ana->addWidget(FraWeb_, 1);
  ana->addWidget(ProgressBar1_);
  ana->addWidget(FRA_KONTROL_);
  ana->addWidget(FRA_ISLEMLER_);

  connect(CmdAktar, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CmdAktar_Click);
  connect(CmdAnaSayfa, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CmdAnaSayfa_Click);
  connect(CMD_KONTROL, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CMD_KONTROL_Click);
  connect(CMD_YAZDIR, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CMD_YAZDIR_Click);
  connect(CmdIptal_, &QPushButton::clicked, this, [this] {
    if (tarayici_) tarayici_->cancelWait();
  });
  connect(CmdCikis, &QPushButton::clicked, this, &QDialog::reject);
  connect(CMD_BASLAT, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CMD_BASLAT_Click);
  connect(CMD_LISTE, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CMD_LISTE_Click);
  connect(Command4, &QPushButton::clicked, FRA_KONTROL_, &QWidget::hide);
}

void Frm_IseGirisCikisTekTek::TekTekHazirla() {
  const QString baslik = girdi_.giris ? QStringLiteral("İŞE GİRİŞ İŞLEMİ") : QStringLiteral("İŞTEN ÇIKIŞ İŞLEMİ");
  setWindowTitle(baslik);
  LBL_ISLEM_TURU_->setText(baslik);
  islenen_ = 0;
  mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  s.setMaxRows(0);
  for (const QStringList& satir : girdi_.satirlar) {
    const int r = s.appendRow();
    for (int c = 1; c <= 24 && c <= satir.size(); ++c) s.setText(r, c, satir.at(c - 1));
    s.setText(r, GcSutun::Secim, QStringLiteral("0"));
  }
  sayaciGoster();
  if (s.maxRows() > 0) SPR_PERSONEL_->setActiveCell(1, 1);
  if (!tarayici_) return;
  QString hata;
  sunucu_ = SunucuAdresiDogrula(ayarlar_.sunucu, &hata, ayarlar_.digerSemalar);
  if (sunucu_) {
    const QString host = sunucu_->host();
    const bool sgkninki = host.compare(QUrl(QString::fromLatin1(kVarsayilanSunucu)).host(), Qt::CaseInsensitive) == 0;
    LBL_SUNUCU_->setText(QStringLiteral("Bağlanılan adres: %1%2")
                             .arg(host, sgkninki ? QString()
                                                 : QStringLiteral(" (SGK'nın kendi adresi değil: bu bilgisayardaki "
                                                                  "ayarla değiştirilmiş)")));
  }
  if (!sunucu_) {
    mvx::ui::showMessage({hata, QStringLiteral("Uyarı"), Icon::Warning, Buttons::Ok, Answer::Ok}, this);
    return;
  }
  // A pop-up's screen shows the application's own window, not the login page.
  if (acilirPencereMi_) return;
  ModuleClearCache::UrlOnbellekTemizle(*tarayici_);
  TarayiciYerlestir();
  CmdAnaSayfa_Click();
}

void Frm_IseGirisCikisTekTek::TarayiciYerlestir() {
  if (tarayici_ && tarayici_->view()) tarayici_->view()->show();
}

void Frm_IseGirisCikisTekTek::sayaciGoster() {
  TXT_OGRENCI_SAYISI_->setText(QStringLiteral("%1 / %2").arg(SPR_PERSONEL_->sheet().maxRows()).arg(islenen_));
}

// ---- waiting for the pages -----------------------------------------------------------------------

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::bekle(bool tiklama) {
  IptalEdilebilir iptal(CmdIptal_);
  const mvx::web::WaitResult w = tiklama ? tarayici_->waitForLoadAfterAction(ayarlar_.tiklamaSuresiMs, ayarlar_.sayfaSuresiMs)
                                         : tarayici_->waitWhileBusy(ayarlar_.sayfaSuresiMs);
  if (w == mvx::web::WaitResult::TimedOut) return Adim::Bekliyor;
  if (w == mvx::web::WaitResult::Cancelled) return Adim::Iptal;
  return sonYuklemeBasarili_ ? Adim::Tamam : Adim::Hata;
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::sayfayaGit(const QUrl& adres) {
  tarayici_->navigate(adres);
  const Adim a = bekle(false);
  if (a != Adim::Tamam) return a;
  return tarayici_->currentUrl() == adres ? Adim::Tamam : Adim::Acilmadi;
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::tiklaVeBekle(const QString& dugme) {
  if (!WebModule::HtmlAlanDoldur(dugme, QString(), *tarayici_, kDugme)) return Adim::Bekliyor;
  return bekle(true);
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::alanlariDoldur(const QList<AlanDegeri>& alanlar) {
  for (const AlanDegeri& a : alanlar)
    if (!WebModule::HtmlAlanDoldur(a.ad, a.deger, *tarayici_, a.tur)) return Adim::Bekliyor;
  return Adim::Tamam;
}

std::optional<QString> Frm_IseGirisCikisTekTek::govde() {
  return mvx::web::page::bodyText(*tarayici_, WebModule::kCevapSuresiMs);
}

std::optional<QString> Frm_IseGirisCikisTekTek::sayfaHtml() {
  return mvx::web::page::html(*tarayici_, WebModule::kCevapSuresiMs);
}

std::optional<QString> Frm_IseGirisCikisTekTek::meslekSecenegi(int r) {
  const std::optional<QString> metinler = WebModule::HtmlSecenekMetinleri(QStringLiteral("cbMeslek"), *tarayici_);
  if (!metinler) return std::nullopt;
  return MeslekSecenegi(metinler->split(mvx::web::page::kOptionSeparator),
                        SPR_PERSONEL_->sheet().text(r, GcSutun::MeslekKodu));
}

void Frm_IseGirisCikisTekTek::baglantiHatasi() {
  mvx::ui::showMessage({QStringLiteral("Program İle SGK E-Bildirge Bağlantısı Kurulamıyor.\n"
                                       "Programı Kapatıp Yeniden Başlatmanız Gerekmektedir."),
                        QStringLiteral("Açıklama"), Icon::Critical, Buttons::Ok, Answer::Ok},
                       this);
}

void Frm_IseGirisCikisTekTek::kisiBekliyor(int r) {
  const mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  mvx::ui::showMessage(
      {QStringLiteral("%1 %2 (%3) için SGK sayfası zamanında yanıt vermedi; bu personelin işlemi bekliyor.")
           .arg(s.text(r, GcSutun::Adi).trimmed(), s.text(r, GcSutun::Soyadi).trimmed(),
                s.text(r, GcSutun::TcKimlikNo).trimmed()),
       QStringLiteral("Uyarı"), Icon::Warning, Buttons::Ok, Answer::Ok},
      this);
}

void Frm_IseGirisCikisTekTek::sonucuBildir(Adim a, int r) {
  if (a == Adim::Hata) baglantiHatasi();
  else if (a == Adim::Bekliyor) kisiBekliyor(r);
}

// ---- the login page --------------------------------------------------------------------------

void Frm_IseGirisCikisTekTek::CmdAnaSayfa_Click() {
  if (!tarayici_ || !sunucu_) return;
  mvx::ui::BusyCursor kum;
  ModuleClearCache::UrlOnbellekTemizle(*tarayici_);
  OturumSayfasinaGit();
  TarayiciYerlestir();
}

bool Frm_IseGirisCikisTekTek::OturumSayfasinaGit() {
  if (!tarayici_ || !sunucu_) return false;
  tarayici_->navigate(SayfaAdresleri(*sunucu_).oturum);
  const Adim a = bekle(false);
  TarayiciYerlestir();
  if (a == Adim::Hata || a == Adim::Bekliyor) baglantiHatasi();
  return a == Adim::Tamam;
}

// ---- one person ------------------------------------------------------------------------------

void Frm_IseGirisCikisTekTek::CmdAktar_Click() {
  if (girdi_.giris) GirisIslemiBaslat();
  else CikisIslemiBaslat();
}

void Frm_IseGirisCikisTekTek::GirisIslemiBaslat() {
  if (!tarayici_ || !sunucu_) return;
  const int r = SPR_PERSONEL_->activeRow();
  if (r < 1 || r > SPR_PERSONEL_->sheet().maxRows()) return;
  const QUrl sayfa = SayfaAdresleri(*sunucu_).giris;
  Adim a = Adim::Tamam;
  if (tarayici_->currentUrl() != sayfa) a = sayfayaGit(sayfa);
  if (a == Adim::Tamam) a = GirisSayfasiDoldur(r);
  sonucuBildir(a, r);
}

void Frm_IseGirisCikisTekTek::CikisIslemiBaslat() {
  if (!tarayici_ || !sunucu_) return;
  const int r = SPR_PERSONEL_->activeRow();
  if (r < 1 || r > SPR_PERSONEL_->sheet().maxRows()) return;
  mvx::ui::BusyCursor kum;
  const QUrl sayfa = SayfaAdresleri(*sunucu_).cikis;
  Adim a = Adim::Tamam;
  if (tarayici_->currentUrl() != sayfa) a = sayfayaGit(sayfa);
  if (a == Adim::Tamam) a = CikisSayfasiDoldur(r);
  sonucuBildir(a, r);
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::GirisSayfasiDoldur(int r) {
  const mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  const QString tc = s.text(r, GcSutun::TcKimlikNo).trimmed();
  Adim a = sayfayaGit(SayfaAdresleri(*sunucu_).giris);
  if (a != Adim::Tamam) return a;
  a = alanlariDoldur({{QStringLiteral("cmb_uyruk"), UyrukKodu(s, r), kListe}, {QStringLiteral("tckno"), tc, kMetin}});
  if (a == Adim::Tamam) a = tiklaVeBekle(QStringLiteral("button1"));
  if (a != Adim::Tamam) return a;
  // A person the application does not know stays waiting, without a message.
  const std::optional<QString> metin = govde();
  if (!metin) return Adim::Bekliyor;
  if (tc.isEmpty() || !metin->contains(tc)) return Adim::Acilmadi;
  std::optional<QString> html = sayfaHtml();
  if (!html) return Adim::Bekliyor;
  const bool ilk = Module_Ortak::HtmlElementExists(QStringLiteral("button2"), *html, kDugme);
  a = alanlariDoldur({{QStringLiteral("jobid"), ilk ? QStringLiteral("ilktescil") : QStringLiteral("tekrarTescil"), kMetin}});
  if (a == Adim::Tamam) a = tiklaVeBekle(ilk ? QStringLiteral("button2") : QStringLiteral("button3"));
  if (a != Adim::Tamam) return a;
  const std::optional<QString> meslek = meslekSecenegi(r);
  if (!meslek) return Adim::Bekliyor;
  secilenMeslek_ = *meslek;
  html = sayfaHtml();
  if (!html) return Adim::Bekliyor;
  if (Module_Ortak::HtmlElementExists(QStringLiteral("tx_TekIsGirTarGG"), *html, kMetin))
    a = TekrarTescilAlanlariDoldur(r);
  else if (Module_Ortak::HtmlElementExists(QStringLiteral("tx_IsGirTarGG"), *html, kMetin))
    a = YeniTescilAlanlariDoldur(r);
  if (a != Adim::Tamam) return a;
  a = bekle(false);
  if (a != Adim::Tamam) return a;
  if (QWidget* v = tarayici_->view()) v->setFocus();
  islendi(r);
  return Adim::Tamam;
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::YeniTescilAlanlariDoldur(int r) {
  return alanlariDoldur(GirisAlanlari(SPR_PERSONEL_->sheet(), r, false, secilenMeslek_, girdi_.isKolu));
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::TekrarTescilAlanlariDoldur(int r) {
  return alanlariDoldur(GirisAlanlari(SPR_PERSONEL_->sheet(), r, true, secilenMeslek_, girdi_.isKolu));
}

Frm_IseGirisCikisTekTek::Adim Frm_IseGirisCikisTekTek::CikisSayfasiDoldur(int r) {
  const mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  const QString tc = s.text(r, GcSutun::TcKimlikNo).trimmed();
  Adim a = sayfayaGit(SayfaAdresleri(*sunucu_).cikis);
  if (a != Adim::Tamam) return a;
  a = alanlariDoldur(CikisSorguAlanlari(s, r));
  if (a == Adim::Tamam) a = tiklaVeBekle(QStringLiteral("button1"));
  if (a != Adim::Tamam) return a;
  const std::optional<QString> metin = govde();
  if (!metin) return Adim::Bekliyor;
  if (tc.isEmpty() || !metin->contains(tc)) return Adim::Acilmadi;
  const std::optional<QString> meslek = meslekSecenegi(r);
  if (!meslek) return Adim::Bekliyor;
  secilenMeslek_ = *meslek;
  a = alanlariDoldur(CikisAlanlari(s, r, girdi_.ay, girdi_.yil, secilenMeslek_, girdi_.isKolu));
  if (a == Adim::Tamam) a = bekle(false);
  if (a != Adim::Tamam) return a;
  if (QWidget* v = tarayici_->view()) v->setFocus();
  islendi(r);
  return Adim::Tamam;
}

void Frm_IseGirisCikisTekTek::islendi(int r) {
  mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  s.setText(r, GcSutun::Secim, QStringLiteral("1"));
  ++islenen_;
  sayaciGoster();
  if (r < s.maxRows()) SPR_PERSONEL_->setActiveCell(r + 1, 1);
}

// ---- the check run ---------------------------------------------------------------------------

void Frm_IseGirisCikisTekTek::CMD_KONTROL_Click() {
  LBL_ACIKLAMA1_->setText(girdi_.giris ? QStringLiteral("Giriş Kaydı Var") : QStringLiteral("Çıkış Kaydı Var"));
  LBL_ACIKLAMA2_->setText(girdi_.giris ? QStringLiteral("Giriş Kaydı Yok") : QStringLiteral("Çıkış Kaydı Yok"));
  mvx::grid::Sheet& k = vaSpread1_->sheet();
  k.setText(0, kTarih, girdi_.giris ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
  k.setMaxRows(0);
  bulunanlar_.clear();
  FRA_KONTROL_->show();
}

void Frm_IseGirisCikisTekTek::CMD_BASLAT_Click() {
  mvx::ui::BusyCursor kum;
  const mvx::grid::Sheet& p = SPR_PERSONEL_->sheet();
  mvx::grid::Sheet& k = vaSpread1_->sheet();
  const int n = p.maxRows();
  k.setMaxRows(n);
  bulunanlar_ = QList<bool>(n, false);
  if (n > 0) {
    k.setBackColor(CellRange::block(1, 1, n, kKontrolSutunu), Qt::white);
    k.setForeColor(CellRange::block(1, 1, n, kKontrolSutunu), Qt::black);
  }
  for (int i = 1; i <= n; ++i) {
    for (int c = 1; c <= kKontrolSutunu; ++c) k.setText(i, c, QString());
    k.setText(i, kNo, p.text(i, GcSutun::No));
    k.setText(i, kAdi, p.text(i, GcSutun::Adi));
    k.setText(i, kSoyadi, p.text(i, GcSutun::Soyadi));
    k.setText(i, kTc, p.text(i, GcSutun::TcKimlikNo));
    k.setText(i, kTarih, p.text(i, girdi_.giris ? GcSutun::Giris : GcSutun::Cikis));
  }
  if (!tarayici_ || !sunucu_) return;
  const Sayfalar sayfalar = SayfaAdresleri(*sunucu_);
  const QUrl sorgu = girdi_.giris ? sayfalar.girisSorgu : sayfalar.cikisSorgu;
  const int sinir = girdi_.giris ? kGirisSorguSatiri : kCikisSorguSatiri;
  ModuleClearCache::UrlOnbellekTemizle(*tarayici_);
  for (int i = 1; i <= n; ++i) {
    vaSpread1_->setActiveCell(i, kTc);
    const QString tc = k.text(i, kTc).trimmed();
    if (!OturumSayfasinaGit()) break;
    TarayiciYerlestir();
    Adim a = sayfayaGit(sorgu);
    if (a == Adim::Tamam || a == Adim::Acilmadi) a = alanlariDoldur({{QStringLiteral("kimlikno"), tc, kMetin}});
    if (a == Adim::Tamam) a = tiklaVeBekle(QStringLiteral("sorgulabtn"));
    std::optional<QString> metin;
    if (a == Adim::Tamam) {
      metin = govde();
      if (!metin) a = Adim::Bekliyor;
    }
    if (a != Adim::Tamam) {
      // The run stops at a page that does not answer; the persons after it stay unchecked.
      sonucuBildir(a, i);
      break;
    }
    const SorguSonucu sonuc = SorguCevabiOku(*metin, sinir);
    bulunanlar_[i - 1] = sonuc.bulundu;
    k.setBackColor(CellRange::cell(i, kAdi), sonuc.bulundu ? kYesil : kKirmizi);
    k.setForeColor(CellRange::cell(i, kAdi), sonuc.bulundu ? Qt::black : Qt::white);
    if (!sonuc.tarih.isEmpty()) {
      k.setText(i, kTarih, sonuc.tarih);
      k.setText(i, kEvrakTarihi, sonuc.evrakTarihi);
      k.setText(i, kEvrakSayisi, sonuc.evrakSayisi);
    }
  }
  FRA_KONTROL_->show();
}

QList<KontrolSatiri> Frm_IseGirisCikisTekTek::KontrolSatirlari() const {
  const mvx::grid::Sheet& k = vaSpread1_->sheet();
  QList<KontrolSatiri> satirlar;
  for (int i = 1; i <= k.maxRows(); ++i) {
    KontrolSatiri s;
    s.no = k.text(i, kNo);
    s.adi = k.text(i, kAdi);
    s.soyadi = k.text(i, kSoyadi);
    s.sinif = k.text(i, kSinif);
    s.alan = k.text(i, kAlan);
    s.dal = k.text(i, kDal);
    s.tcKimlikNo = k.text(i, kTc);
    s.tarih = k.text(i, kTarih);
    s.evrakTarihi = k.text(i, kEvrakTarihi);
    s.evrakSayisi = k.text(i, kEvrakSayisi);
    s.bulundu = i - 1 < bulunanlar_.size() && bulunanlar_.at(i - 1);
    satirlar.append(s);
  }
  return satirlar;
}

void Frm_IseGirisCikisTekTek::CMD_LISTE_Click() {
  Act_GirisCikisKontrolListesi liste(KontrolSatirlari(), girdi_.giris, CHK_ISLEM_OLAN_->isChecked(),
                                     CHK_ISLEM_OLMAYAN_->isChecked());
  rpt::ReportViewer::exec(liste, this);
}

void Frm_IseGirisCikisTekTek::CMD_YAZDIR_Click() {
  mvx::grid::Sheet& l = SPR_LISTE_->sheet();
  AR_IseGirisCikisXML::SatirlariDoldur(l, SPR_PERSONEL_->sheet());
  if (l.maxRows() == 0) return;
  // This screen has no workplace box: the list's title box stays as designed.
  AR_IseGirisCikisXML liste(l, QString(), girdi_.giris);
  rpt::ReportViewer::exec(liste, this);
}

// ---- a window the application opens ---------------------------------------------------------------

bool Frm_IseGirisCikisTekTek::AcilirPencereReddedilsin(bool kullanici) {
  // A window the page opens by itself, not on the user's click, is refused.
  return !kullanici;
}

mvx::web::Browser* Frm_IseGirisCikisTekTek::acilirPencereIste(bool kullanici) {
  if (AcilirPencereReddedilsin(kullanici) || acilirPencere_) return nullptr;
  auto* p = new Frm_IseGirisCikisTekTek(girdi_, haklar_, uretici_, ayarlar_, this, tarayici_.get());
  if (!p->tarayici_) {
    delete p;
    return nullptr;
  }
  p->setAttribute(Qt::WA_DeleteOnClose);
  p->setWindowModality(Qt::WindowModal);
  acilirPencere_ = p;
  // Closing the pop-up's screen refreshes this page, then closes this screen.
  connect(p, &QDialog::finished, this, [this] {
    acilirPencere_ = nullptr;
    if (tarayici_) tarayici_->reload();
    reject();
  });
  p->show();
  return p->tarayici_.get();
}
