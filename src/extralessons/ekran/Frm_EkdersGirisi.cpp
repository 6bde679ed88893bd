/*
 * Runs the dialog in which a month's extra lesson hours are typed, stored and calculated, and the
 * results corrected. EkranHazirla loads the month into kurulum_, ayiYukle shapes the grids from
 * it, and PERSONELLERI_GOSTER fills the person list. Opening a person switches yigin_ to the day
 * frame, with that person kept in gunKisisi_ and the result boxes found by name in kutular_. Edits
 * are first only marked in degisenler_ and gunDegisti_; leaving a row, a grid or the window stores
 * them. While yukleniyor_ is set the change handlers return at once, so code can fill the grids
 * without marking edits.
 */
#include "extralessons/ekran/Frm_EkdersGirisi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/CakismaSorusu.h"
#include "extralessons/EkDersAyHesabi.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersSaatKurali.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using mvx::db::Database;
using namespace Module_EkDers;

namespace {

using EkDersEkrani::kGri;
// This colour is also data: satirRenkleri paints it and satirOku compares against it to tell
// whether a person's hours come from the days. Changing how it is painted changes what is read
// back.
const QColor kGunlukRenk(234, 237, 218);     // kind hours that come from the day frame
// fromRgb takes the value as red, green, blue, so 0xDA, 0xED, 0xEA gives 218, 237, 234. That is
// kGunlukRenk with red and blue exchanged, close to the eye but unequal in the comparison satirOku
// makes.
const QColor kToplamRenk = QColor::fromRgb(0xDAEDEA);  // 14347754: hours entered as totals
const QColor kSariRenk(255, 255, 213);

// ad serves both as the widget's object name and as its key in kutular_, so it must match the
// names used by the panel functions letter for letter. It is decoded as Latin-1, while baslik is
// decoded as UTF-8 because the captions hold Turkish letters.
struct KutuTanimi {
  const char* ad;
  const char* baslik;
};
// The results panel's boxes with their captions, in the panel's order.
const KutuTanimi kKutular[] = {
    {"TXT_SAAT_TOPLAMI", "Saat Toplamı"},
    {"TXT_UCRET_TOPLAMI_1", "Ücret (DYK Dışı)"},
    {"TXT_UCRET_TOPLAMI_2", "Ücret (DYK)"},
    {"TXT_UCRET_TOPLAMI", "Ücret Toplamı"},
    {"TXT_SGK_GUN", "SGK Günü"},
    {"TXT_SGK_MATRAHI", "SGK Matrahı"},
    {"TXT_YASLILIK_KURUM", "Yaşlılık (Kurum)"},
    {"TXT_YASLILIK_KISI", "Yaşlılık (Kişi)"},
    {"TXT_SAGLIK_KURUM", "Sağlık (Kurum)"},
    {"TXT_SAGLIK_KISI", "Sağlık (Kişi)"},
    {"TXT_KISA_VADELI", "Kısa Vadeli"},
    {"TXT_ISSIZLIK_KURUM", "İşsizlik (Kurum)"},
    {"TXT_ISSIZLIK_KISI", "İşsizlik (Kişi)"},
    {"TXT_SAKATLIK_INDIRIMI", "Sakatlık İndirimi"},
    {"TXT_OZEL_SIGORTA_INDIRIMI", "Özel Sigorta İnd."},
    {"TXT_GELIR_VERGISI_MATRAHI", "Gelir Vergisi Matrahı"},
    {"TXT_YILLIK_VERGI_MATRAHI", "Yıllık Vergi Matrahı"},
    {"TXT_ASGARI_VERGI_INDIRIMI", "Asgari Vergi İst. Mat."},
    {"TXT_YILLIK_VERGI_MATRAHI1", "Yıllık Asg. İst. Mat."},
    {"TXT_GELIR_VERGISI", "Gelir Vergisi"},
    {"TXT_GELIR_VERGISI1", "G.V. İstisnası"},
    {"TXT_GELIR_VERGISI2", "G.V. Toplamı"},
    {"TXT_ASGARI_GECIM_INDIRIMI", "Asgari Geçim İnd."},
    {"TXT_DAMGA_VERGISI_MATRAHI", "Damga Matrahı"},
    {"TXT_ASGARI_DAMGA_INDIRIMI", "Asgari Damga İst. Mat."},
    {"TXT_GELIR_VERGISI_MATRAHI2", "Kalan Damga Matrahı"},
    {"TXT_DAMGA_VERGISI", "Damga Vergisi"},
    {"TXT_DAMGA_VERGISI1", "D.V. İstisnası"},
    {"TXT_DAMGA_VERGISI2", "D.V. Toplamı"},
    {"TXT_BES_KESINTISI", "BES Kesintisi"},
    {"TXT_NAFAKA_KESINTISI", "Nafaka Kesintisi"},
    {"TXT_ICRA_KESINTISI", "İcra Kesintisi"},
    {"TXT_GELIR_TOPLAMI", "Tahakkuk Toplamı"},
    {"TXT_KESINTI_TOPLAMI", "Kesinti Toplamı"},
    {"TXT_NET_ELE_GECEN", "Net Ele Geçen"},
};

// The boxes whose change recomputes the totals.
const QStringList& tetikleyenler() {
  // Built once, on the first call. The sixteen names here and the six file boxes added below make
  // 22. TXT_ICRA_KESINTISI itself is left out, since it is read-only and panelToplamlari writes
  // it.
  static const QStringList l = [] {
    QStringList t{QStringLiteral("TXT_UCRET_TOPLAMI"),  QStringLiteral("TXT_UCRET_TOPLAMI_1"),
                  QStringLiteral("TXT_UCRET_TOPLAMI_2"), QStringLiteral("TXT_DAMGA_VERGISI"),
                  QStringLiteral("TXT_DAMGA_VERGISI1"),  QStringLiteral("TXT_GELIR_VERGISI"),
                  QStringLiteral("TXT_GELIR_VERGISI1"),  QStringLiteral("TXT_ISSIZLIK_KURUM"),
                  QStringLiteral("TXT_ISSIZLIK_KISI"),   QStringLiteral("TXT_YASLILIK_KURUM"),
                  QStringLiteral("TXT_YASLILIK_KISI"),   QStringLiteral("TXT_SAGLIK_KURUM"),
                  QStringLiteral("TXT_SAGLIK_KISI"),     QStringLiteral("TXT_KISA_VADELI"),
                  QStringLiteral("TXT_BES_KESINTISI"),   QStringLiteral("TXT_NAFAKA_KESINTISI")};
    for (int i = 1; i <= 6; ++i) t << QStringLiteral("TXT_ICRA_KESINTISI%1").arg(i);
    return t;
  }();
  return l;
}

// Looks the box up in PanelKutulari: only a box listed there with a column counts as stored. A
// name that is not in the table gives false, and the constructor then makes that box read-only.
bool kaydedilenKutu(const QString& ad) {
  for (const PanelKutusu& k : PanelKutulari())
    if (ad == QLatin1String(k.Ad)) return k.Sutun != nullptr;
  return false;
}

// Zero is shown as an empty cell. The way back is toInt, which gives 0 for empty text, so hours
// survive the round trip, and two zero totals compare equal as two empty texts.
QString bosIse(int n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace

// Builds the widgets first, connects them next and loads the month last, because EkranHazirla
// writes to the grids, the filter and the boxes and must find all of them in place. Without a
// parent, the screen that asked for this one becomes the parent.
Frm_EkdersGirisi::Frm_EkdersGirisi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), istek_(istek), komutlar_(this) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this, Kabuk::AyTuru::TakvimAyi);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("EK DERS SAATLERİ GİRİŞİ")));

  // ---- Header: month, part, filters, missing-day reason.
  FRA_BASLIK = new QWidget(this);
  FRA_BASLIK->setObjectName(QStringLiteral("FRA_BASLIK"));
  auto* baslik = new QVBoxLayout(FRA_BASLIK);
  baslik->setContentsMargins(0, 0, 0, 0);
  auto* ust = new QHBoxLayout;
  baslik->addLayout(ust);
  SSTab_AY_ADI = new QTabWidget(FRA_BASLIK);
  SSTab_AY_ADI->setObjectName(QStringLiteral("SSTab_AY_ADI"));
  SSTab_AY_ADI->addTab(new QWidget(SSTab_AY_ADI), QString());
  // The tab's page is an empty widget. Capping the height at the tab bar plus 4 pixels leaves just
  // the tab visible, which ayiYukle uses as the month title.
  SSTab_AY_ADI->setMaximumHeight(SSTab_AY_ADI->tabBar()->sizeHint().height() + 4);
  ust->addWidget(SSTab_AY_ADI, 1);
  FRA_AY_SECIMI = new QGroupBox(FRA_BASLIK);
  FRA_AY_SECIMI->setObjectName(QStringLiteral("FRA_AY_SECIMI"));
  auto* secim = new QHBoxLayout(FRA_AY_SECIMI);
  for (int i = 0; i < 2; ++i) {
    OPT_ISLEM_AYI[std::size_t(i)] = new QRadioButton(FRA_AY_SECIMI);
    OPT_ISLEM_AYI[std::size_t(i)]->setObjectName(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i));
    secim->addWidget(OPT_ISLEM_AYI[std::size_t(i)]);
    // The handler hangs on clicked and not on toggled: altDonemSec calls setChecked on the same
    // button, which emits toggled but not clicked, so it does not start itself again.
    connect(OPT_ISLEM_AYI[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { altDonemSec(i); });
  }
  CHK_YILLIK_MATRAH = new QCheckBox(QStringLiteral("Yıllık Vergi Matrahını Geçen Yıldan Al"), FRA_AY_SECIMI);
  CHK_YILLIK_MATRAH->setObjectName(QStringLiteral("CHK_YILLIK_MATRAH"));
  secim->addWidget(CHK_YILLIK_MATRAH);
  LBL_GECEN_YIL = new QLabel(FRA_AY_SECIMI);
  LBL_GECEN_YIL->setObjectName(QStringLiteral("LBL_GECEN_YIL"));
  secim->addWidget(LBL_GECEN_YIL);
  ust->addWidget(FRA_AY_SECIMI);
  auto* lNeden = new QLabel(QStringLiteral("Eksik Gün Nedeni"), FRA_BASLIK);
  CMB_EKSIK_GUN_NEDENI = new QComboBox(FRA_BASLIK);
  CMB_EKSIK_GUN_NEDENI->setObjectName(QStringLiteral("CMB_EKSIK_GUN_NEDENI"));
  CMB_EKSIK_GUN_NEDENI->addItems(EksikGunNedenleri());
  lNeden->setBuddy(CMB_EKSIK_GUN_NEDENI);
  ust->addWidget(lNeden);
  ust->addWidget(CMB_EKSIK_GUN_NEDENI);
  suzgec_ = new EkDersEkrani::KisiSuzgeci(true, FRA_BASLIK);
  baslik->addWidget(suzgec_);

  // ---- Person list and day frame, one at a time.
  SSTab_ADI_SOYADI = new QTabWidget(this);
  SSTab_ADI_SOYADI->setObjectName(QStringLiteral("SSTab_ADI_SOYADI"));
  // The list and the day frame are two pages of one stack inside a single tab. The current page
  // tells the rest of the code whether the day frame is open, and aktifKisiAdi puts the person's
  // name on the tab.
  yigin_ = new QStackedWidget(SSTab_ADI_SOYADI);
  SSTab_ADI_SOYADI->addTab(yigin_, QString());
  auto* FRA_PERSONELLER = new QWidget(yigin_);
  FRA_PERSONELLER->setObjectName(QStringLiteral("FRA_PERSONELLER"));
  auto* liste = new QVBoxLayout(FRA_PERSONELLER);
  SPR_PERSONEL = new GridView(FRA_PERSONELLER);
  SPR_PERSONEL->setObjectName(QStringLiteral("SPR_PERSONEL"));
  SPR_PERSONEL->setVisibleRowsHint(14);
  liste->addWidget(SPR_PERSONEL, 1);
  auto* listeAlt = new QHBoxLayout;
  listeAlt->addWidget(EkDersEkrani::IsaretResimleri(FRA_PERSONELLER, SPR_PERSONEL, kSec));
  listeAlt->addStretch(1);
  liste->addLayout(listeAlt);
  yigin_->addWidget(FRA_PERSONELLER);

  FRA_EKDERS_SAATLERI = new QGroupBox(QStringLiteral(" GÜN BAZINDA EK DERS SAATLERİ GİRİŞİ "), yigin_);
  FRA_EKDERS_SAATLERI->setObjectName(QStringLiteral("FRA_EKDERS_SAATLERI"));
  auto* gun = new QVBoxLayout(FRA_EKDERS_SAATLERI);
  SPR_EKDERSLER = new GridView(FRA_EKDERS_SAATLERI);
  SPR_EKDERSLER->setObjectName(QStringLiteral("SPR_EKDERSLER"));
  SPR_EKDERSLER->setVisibleRowsHint(6);
  gun->addWidget(SPR_EKDERSLER, 1);
  auto* gunAlt = new QHBoxLayout;
  CHK_GUN_BAZINDA_GIRIS_ACILSIN = new QCheckBox(
      QStringLiteral("Saatler Toplam Olarak Girilmiş. Toplam Saatleri Kaldırırsanız, Gün Bazında Giriş İşlemi  Açılır."),
      FRA_EKDERS_SAATLERI);
  CHK_GUN_BAZINDA_GIRIS_ACILSIN->setObjectName(QStringLiteral("CHK_GUN_BAZINDA_GIRIS_ACILSIN"));
  CHK_GUN_BAZINDA_GIRIS_ACILSIN->setEnabled(false);
  LBL_GUN_BAZINDA = new QLabel(QStringLiteral("Saatler Toplam Olarak Girilmiş. Toplam Olarak Girilen Saatleri "
                                              "Kaldırırsanız, Gün Bazında Giriş İşlemi  Açılır."),
                               FRA_EKDERS_SAATLERI);
  LBL_GUN_BAZINDA->setObjectName(QStringLiteral("LBL_GUN_BAZINDA"));
  LBL_GUN_BAZINDA->setWordWrap(true);
  {
    // The hint keeps its room while hidden, so the arrows and "KAPAT" beside it stay where they are.
    QSizePolicy p = LBL_GUN_BAZINDA->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    LBL_GUN_BAZINDA->setSizePolicy(p);
  }
  auto* onceki = mvx::ui::namedButton(FRA_EKDERS_SAATLERI, QStringLiteral("UpDown1_Yukari"), QStringLiteral("▲"));
  auto* sonraki = mvx::ui::namedButton(FRA_EKDERS_SAATLERI, QStringLiteral("UpDown1_Asagi"), QStringLiteral("▼"));
  onceki->setToolTip(QStringLiteral("Önceki personel"));
  sonraki->setToolTip(QStringLiteral("Sonraki personel"));
  auto* kapat = mvx::ui::namedButton(FRA_EKDERS_SAATLERI, QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"), QStringLiteral("KAPAT"));
  gunAlt->addWidget(CHK_GUN_BAZINDA_GIRIS_ACILSIN);
  gunAlt->addWidget(LBL_GUN_BAZINDA, 1);
  gunAlt->addWidget(onceki);
  gunAlt->addWidget(sonraki);
  gunAlt->addWidget(kapat);
  gun->addLayout(gunAlt);

  // The results panel.
  auto* sonuclar = new QGroupBox(FRA_EKDERS_SAATLERI);
  sonuclar->setObjectName(QStringLiteral("FRA_SONUCLAR"));
  auto* sonucDuzen = new QVBoxLayout(sonuclar);
  auto* sonucUst = new QHBoxLayout;
  LBL_SONUCLAR = new QLabel(QStringLiteral("SONUÇLAR"), sonuclar);
  LBL_SONUCLAR->setObjectName(QStringLiteral("LBL_SONUCLAR"));
  CMD_UCRET_TOPLAM_DETAYI =
      mvx::ui::namedButton(sonuclar, QStringLiteral("CMD_UCRET_TOPLAM_DETAYI"), QStringLiteral("ÜCRET TOPLAM DETAYI"));
  auto* cmdIcra = mvx::ui::namedButton(sonuclar, QStringLiteral("Cmd_Icra"), QStringLiteral("..."));
  auto* kaydet = mvx::ui::namedButton(sonuclar, QStringLiteral("CMD_HESAP_KAYDET"), QStringLiteral("HESAPLARI KAYDET"));
  sonucUst->addWidget(LBL_SONUCLAR, 1);
  sonucUst->addWidget(CMD_UCRET_TOPLAM_DETAYI);
  sonucUst->addWidget(kaydet);
  sonucDuzen->addLayout(sonucUst);
  auto* kutuIzgara = new QGridLayout;
  sonucDuzen->addLayout(kutuIzgara);
  int k = 0;
  const int sutunSayisi = 4;
  for (const KutuTanimi& t : kKutular) {
    const QString ad = QString::fromLatin1(t.ad);
    auto* e = new QLabel(QString::fromUtf8(t.baslik), sonuclar);
    auto* kutu = new QLineEdit(sonuclar);
    kutu->setObjectName(ad);
    kutu->setAlignment(Qt::AlignRight);
    kutu->setMinimumWidth(kutu->fontMetrics().horizontalAdvance(QStringLiteral("999.999,99")) + 12);
    // Boxes without a column are results and stay read-only. TXT_ICRA_KESINTISI is read-only as
    // well, because its amount is entered through the six file boxes in Fra_Icra and written here
    // by panelToplamlari.
    kutu->setReadOnly(!kaydedilenKutu(ad) || ad == QLatin1String("TXT_ICRA_KESINTISI"));
    e->setBuddy(kutu);
    kutular_.insert(ad, kutu);
    // Four caption and box pairs fit in a row, each taking two grid columns. The sixth entry has k
    // = 5, so satir = 1 and sutun = 2: its caption goes to column 2 and its box to column 3.
    const int satir = k / sutunSayisi, sutun = (k % sutunSayisi) * 2;
    kutuIzgara->addWidget(e, satir, sutun);
    if (ad == QLatin1String("TXT_ICRA_KESINTISI")) {
      auto* icra = new QHBoxLayout;
      icra->addWidget(kutu, 1);
      icra->addWidget(cmdIcra);
      kutuIzgara->addLayout(icra, satir, sutun + 1);
    } else {
      kutuIzgara->addWidget(kutu, satir, sutun + 1);
    }
    ++k;
  }
  gun->addWidget(sonuclar);
  yigin_->addWidget(FRA_EKDERS_SAATLERI);

  // The pay detail and the garnishment detail, panels of the form.
  FRA_UCRET_TOPLAM_DETAYI = new QWidget(this);
  FRA_UCRET_TOPLAM_DETAYI->setObjectName(QStringLiteral("FRA_UCRET_TOPLAM_DETAYI"));
  mvx::ui::makePanel(FRA_UCRET_TOPLAM_DETAYI, QStringLiteral("ÜCRET TOPLAM DETAYI"), false);
  auto* ucret = new QVBoxLayout(FRA_UCRET_TOPLAM_DETAYI);
  SPR_UCRET_TOPLAM_EKDERSLER = new GridView(FRA_UCRET_TOPLAM_DETAYI);
  SPR_UCRET_TOPLAM_EKDERSLER->setObjectName(QStringLiteral("SPR_UCRET_TOPLAM_EKDERSLER"));
  SPR_UCRET_TOPLAM_EKDERSLER->setVisibleRowsHint(8);
  ucret->addWidget(SPR_UCRET_TOPLAM_EKDERSLER, 1);
  auto* ucretKapat = mvx::ui::namedButton(FRA_UCRET_TOPLAM_DETAYI, QStringLiteral("CMD_UCRET_KAPAT"), QStringLiteral("KAPAT"));
  ucret->addWidget(ucretKapat, 0, Qt::AlignRight);
  Fra_Icra = new QWidget(this);
  Fra_Icra->setObjectName(QStringLiteral("Fra_Icra"));
  mvx::ui::makePanel(Fra_Icra, QStringLiteral("İcra Detay"), false);
  auto* icraDuzen = new QGridLayout(Fra_Icra);
  for (int i = 1; i <= 6; ++i) {
    const QString ad = QStringLiteral("TXT_ICRA_KESINTISI%1").arg(i);
    auto* kutu = new QLineEdit(Fra_Icra);
    kutu->setObjectName(ad);
    kutu->setAlignment(Qt::AlignRight);
    // The file boxes go into the same map as the result boxes, so the loops that connect, clear,
    // read and lock the boxes reach them too. They skip the column test above, so only a lack of
    // write right makes them read-only.
    kutular_.insert(ad, kutu);
    auto* e = new QLabel(QStringLiteral("%1. Dosya").arg(i), Fra_Icra);
    e->setBuddy(kutu);
    icraDuzen->addWidget(e, i - 1, 0);
    icraDuzen->addWidget(kutu, i - 1, 1);
  }
  auto* icraKapat = mvx::ui::namedButton(Fra_Icra, QStringLiteral("Command2"), QStringLiteral("Kapat"));
  icraDuzen->addWidget(icraKapat, 6, 1, Qt::AlignRight);

  // ---- Buttons.
  auto* dugmeler = new QWidget(this);
  dugmeler->setObjectName(QStringLiteral("FRA_DUGMELER"));
  auto* d = new QVBoxLayout(dugmeler);
  const auto dugme = [&](const char* ad, const char* yazi) {
    QPushButton* b = mvx::ui::namedButton(dugmeler, QString::fromLatin1(ad), QString::fromUtf8(yazi));
    d->addWidget(b);
    return b;
  };
  CMD_HESAPLA = dugme("CMD_HESAPLA", "PERSONEL HESAPLA");
  CMD_TUMU_HESAPLA = dugme("CMD_TUMU_HESAPLA", "İŞARETLİ PERSONELLERİ HESAPLA");
  auto* saatToplami = dugme("CMD_SAAT_TOPLAMI", "SAAT TOPLAMLARINI HESAPLA");
  auto* iptal = dugme("CMD_EKDERS_IPTAL_ET", "EK DERS HESABINI İPTAL ET");
  CHK_EKDERS_SAATLERI_IPTAL = new QCheckBox(QStringLiteral("İptal İşleminde Ek Ders\nSaatleri de İptal Edilsin"), dugmeler);
  CHK_EKDERS_SAATLERI_IPTAL->setObjectName(QStringLiteral("CHK_EKDERS_SAATLERI_IPTAL"));
  d->addWidget(CHK_EKDERS_SAATLERI_IPTAL, 0, Qt::AlignLeft);
  auto* detay = dugme("CMD_EKDERS_DETAY_GOSTER", "GÜN BAZINDA EKDERS SAATLERİ VE EK DERS HESAPLAMA SONUCU");
  auto* listeler = dugme("CMD_LISTELER", "EK DERS LİSTELERİ");
  auto* tanimlar = dugme("CMD_EKDERS_TANIMLARI", "EK DERS TANIMLARI");
  auto* parametreler = dugme("CMD_PARAMETRELER", "HESAPLAMA PARAMETRELERI");
  auto* kbs = dugme("CMD_KBS_AKTAR", "KBS SİSTEMİNDEN ALINAN EXCEL DOSYASINDAN, EK DERS SAATLERİNİ AKTAR");
  d->addStretch(1);
  Cmd_Cikis = dugme("Cmd_Cikis", "ÇIKIŞ");
  for (QPushButton* b : dugmeler->findChildren<QPushButton*>()) {
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 30);
    b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
  }
  // A QPushButton does not wrap its text, so these two long captions get their line breaks by hand
  // to suit the width cap of 30 letters set above.
  detay->setText(QStringLiteral("GÜN BAZINDA EKDERS\nSAATLERİ VE EK DERS\nHESAPLAMA SONUCU"));
  kbs->setText(QStringLiteral("KBS SİSTEMİNDEN ALINAN\nEXCEL DOSYASINDAN,\nEK DERS SAATLERİNİ AKTAR"));

  // The lists panel.
  FRA_LISTELER = new QWidget(this);
  FRA_LISTELER->setObjectName(QStringLiteral("FRA_LISTELER"));
  mvx::ui::makePanel(FRA_LISTELER, QStringLiteral("EK DERS LİSTELERİ"), false);
  auto* ld = new QGridLayout(FRA_LISTELER);
  // form is the screen to create and acilan the name handed on with the rights. They differ where
  // one screen serves two lists: both cash buttons open frmGenelNakitFisi, one as EkDersNormal
  // with bytSSK 0, the other as EkDersSSK with bytSSK 1. An ssk of -1 means the property is not
  // passed.
  struct ListeDugmesi {
    const char* ad;
    const char* yazi;
    const char* form;
    const char* acilan;
    int ssk;
  } const listeDugmeleri[] = {
      {"CMD_BANKA", "Banka Listesi", "frmBankaListesi", "frmBankaListesi", -1},
      {"CMD_NAKIT_NORMAL", "Nakit Fişi Normal Memur)", "frmGenelNakitFisi", "EkDersNormal", 0},
      {"CMD_NAKIT_SGK", "Nakit Fişi (SGK)", "frmGenelNakitFisi", "EkDersSSK", 1},
      {"CMD_TAHAKKUK", "Tahakkuk Bildirimi", "Form_Per_Tahakkuk_Bildirimi", "Form_Per_Tahakkuk_Bildirimi", -1},
      {"CMD_HARCAMA_TALIMATI", "Harcama Talimatı", "Frm_Harcama_Talimati", "Frm_Harcama_Talimati", -1},
      {"CMD_ICRA_NAFAKA", "İcra Ve Nafaka Listesi", "frmIcraNafakaListesi", "frmIcraNafakaListesi", -1},
      {"CMD_BES", "BES Listesi", "Frm_BireyselEmeklilikListesi", "Frm_BireyselEmeklilikListesi", -1},
      {"CMD_XML", "SGK XML Dosyası Hazırla", "frmSGKAylikPrimXmlHazirlama", "frmSGKAylikPrimXmlHazirlama", -1},
      {"CMD_CIZELGE", "Çizelge", "frmEkdersCizelgesi", "frmEkdersCizelgesi", -1},
      {"CMD_BORDRO", "Bordro", "Frm_EkdersBordrosu", "Frm_EkdersBordrosu", -1},
  };
  int li = 0;
  for (const ListeDugmesi& l : listeDugmeleri) {
    QPushButton* b = mvx::ui::namedButton(FRA_LISTELER, QString::fromLatin1(l.ad), QString::fromUtf8(l.yazi));
    ld->addWidget(b, li / 2, li % 2);
    ++li;
    // The click handler captures these copies by value. It runs long after the constructor has
    // returned, when listeDugmeleri and the loop's reference into it no longer exist.
    const QString form = QString::fromLatin1(l.form), acilan = QString::fromLatin1(l.acilan);
    const int ssk = l.ssk;
    b->setEnabled(Ekranlar::Kayitli(form));
    connect(b, &QPushButton::clicked, this, [this, form, acilan, ssk] {
      QVariantMap o;
      if (ssk >= 0) o.insert(QStringLiteral("bytSSK"), ssk);
      listeAc(form, acilan, o);
    });
  }
  auto* listeKapat = mvx::ui::namedButton(FRA_LISTELER, QStringLiteral("CMD_KAPAT"), QStringLiteral("Kapat"));
  // Rounding up puts the close button below the last row whether the number of buttons is odd or
  // even. Ten buttons fill rows 0 to 4 and (10 + 1) / 2 gives row 5; an eleventh would move it to
  // row 6.
  ld->addWidget(listeKapat, (li + 1) / 2, 1);

  auto* orta = new QHBoxLayout;
  orta->addWidget(SSTab_ADI_SOYADI, 1);
  orta->addWidget(dugmeler);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(FRA_BASLIK);
  ana->addLayout(orta, 1);

  // ---- Behaviour.
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(istek_.haklar.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // CMD_HESAP_KAYDET_Click returns nothing and can stop early at several points. It clears the
  // changed flag only after a successful store, so the flag is what tells FormBehavior whether
  // saving worked.
  davranis_->setSaveHandler([this] {
    CMD_HESAP_KAYDET_Click();
    return !davranis_->isChanged();
  });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), Cmd_Cikis);
  for (QLineEdit* kutu : kutular_) {
    const QString ad = kutu->objectName();
    // textEdited is not emitted for setText, so panelToplamlari can write into the boxes from here
    // without calling itself again. Any edit marks the panel changed, but only the boxes in
    // tetikleyenler start a recalculation.
    connect(kutu, &QLineEdit::textEdited, this, [this, ad] {
      if (yukleniyor_) return;
      davranis_->setChanged(true);
      if (tetikleyenler().contains(ad)) panelToplamlari();
    });
    // Rewrites the typed text in the amount format once the box is left. TXT_SGK_GUN is excepted
    // because it holds a count of days, which EKDERS_HESAP_GOSTER shows as a whole number.
    connect(kutu, &QLineEdit::editingFinished, this, [this, kutu] {
      if (yukleniyor_ || kutu->isReadOnly() || kutu->objectName() == QLatin1String("TXT_SGK_GUN")) return;
      const QString b = EkDersEkrani::Tutar(EkDersEkrani::TutarOku(kutu->text()));
      if (b != kutu->text()) kutu->setText(b);
    });
  }

  connect(suzgec_, &EkDersEkrani::KisiSuzgeci::degisti, this, [this] {
    komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
  });
  // Moving within a row stores nothing; only a change of row does. A refused store does not hold
  // the cursor back: the number stays in degisenler_, so the row is tried again when it is next
  // left or when the window closes.
  connect(SPR_PERSONEL, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool*) {
    if (yukleniyor_) return;
    if (newRow != row && row > 0) PersonelSatiriniKaydet(row);
    if (newRow > 0) aktifKisiAdi();
  });
  connect(SPR_PERSONEL, &GridView::lostFocus, this, [this] {
    if (!yukleniyor_ && SPR_PERSONEL->activeRow() > 0) PersonelSatiriniKaydet(SPR_PERSONEL->activeRow());
  });
  // Marks the person, not the row, as changed, and withdraws an earlier refusal so that new hours
  // are judged and reported afresh. The row total is then added up from the kind columns: hours of
  // 4, empty and 6 give 10, and a sum of 0 leaves the cell empty.
  connect(SPR_PERSONEL, &GridView::cellChanged, this, [this](int col, int row) {
    if (yukleniyor_ || col < kIlkTur) return;
    Sheet& s = SPR_PERSONEL->sheet();
    degisenler_.insert(qint32(s.text(row, kNo).toLongLong()));
    reddedilenler_.remove(qint32(s.text(row, kNo).toLongLong()));
    int toplam = 0;
    for (int c = kIlkTur; c < kIlkTur + int(kurulum_.Turler.size()); ++c) toplam += s.text(row, c).toInt();
    yukleniyor_ = true;
    s.setText(row, kToplam, bosIse(toplam));
    yukleniyor_ = false;
  });
  connect(SPR_PERSONEL, &GridView::cellDoubleClicked, this, [this](int col, int row) {
    if (row > 0 && col >= kNo && col <= kToplam) EKDERS_DETAY_GOSTER();
  });
  // A click on the header sorts the list by that column. Rows move, but pending edits, refusals
  // and approvals are kept by person number, so they still belong to the right person afterwards.
  connect(SPR_PERSONEL, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col > 0) {
      Sheet& s = SPR_PERSONEL->sheet();
      s.sortRows({{col, Qt::AscendingOrder}});
    }
  });
  // An edit makes the frame due for storing and allows a refusal message to appear again. Column
  // 10 holds the hours known to the list; it turns red as soon as the sum of the days differs, for
  // example when 12 stands there and the days add up to 10.
  connect(SPR_EKDERSLER, &GridView::cellChanged, this, [this](int col, int row) {
    if (yukleniyor_ || col < kIlkGun) return;
    gunDegisti_ = true;
    gunReddedildi_ = false;
    Sheet& s = SPR_EKDERSLER->sheet();
    int toplam = 0;
    for (int c = kIlkGun; c < kIlkGun + kurulum_.GunSayisi; ++c) toplam += s.text(row, c).toInt();
    s.setText(row, kGunToplam, bosIse(toplam));
    s.setForeColor(CellRange::cell(row, 10), s.text(row, 10) == s.text(row, kGunToplam) ? QColor() : QColor(Qt::red));
  });
  // Losing the focus is enough to store the day hours. GunlukSaatleriKaydet returns at once when
  // nothing was edited, so connecting it without a test costs nothing.
  connect(SPR_EKDERSLER, &GridView::lostFocus, this, [this] { GunlukSaatleriKaydet(); });
  connect(SPR_UCRET_TOPLAM_EKDERSLER, &GridView::leaveCell, this, [this](int, int, int, int, bool*) {
    if (yukleniyor_) return;
    ucretKutulariniDoldur();
  });
  connect(CMD_HESAPLA, &QPushButton::clicked, this, &Frm_EkdersGirisi::CMD_HESAPLA_Click);
  connect(CMD_TUMU_HESAPLA, &QPushButton::clicked, this, &Frm_EkdersGirisi::CMD_TUMU_HESAPLA_Click);
  connect(saatToplami, &QPushButton::clicked, this, &Frm_EkdersGirisi::CMD_SAAT_TOPLAMI_Click);
  connect(iptal, &QPushButton::clicked, this, &Frm_EkdersGirisi::CMD_EKDERS_IPTAL_ET_Click);
  connect(detay, &QPushButton::clicked, this, &Frm_EkdersGirisi::EKDERS_DETAY_GOSTER);
  connect(kaydet, &QPushButton::clicked, this, &Frm_EkdersGirisi::CMD_HESAP_KAYDET_Click);
  connect(kapat, &QPushButton::clicked, this, &Frm_EkdersGirisi::gunFrameKapat);
  connect(onceki, &QPushButton::clicked, this, [this] { kisiDegistir(-1); });
  connect(sonraki, &QPushButton::clicked, this, [this] { kisiDegistir(1); });
  connect(CMD_UCRET_TOPLAM_DETAYI, &QPushButton::clicked, this, [this] {
    if (FRA_UCRET_TOPLAM_DETAYI->isVisible()) FRA_UCRET_TOPLAM_DETAYI->hide();
    else mvx::ui::showPanel(FRA_UCRET_TOPLAM_DETAYI, CMD_UCRET_TOPLAM_DETAYI);
  });
  connect(ucretKapat, &QPushButton::clicked, FRA_UCRET_TOPLAM_DETAYI, &QWidget::hide);
  connect(cmdIcra, &QPushButton::clicked, this, [this, cmdIcra] {
    if (Fra_Icra->isVisible()) Fra_Icra->hide();
    else mvx::ui::showPanel(Fra_Icra, cmdIcra);
  });
  connect(icraKapat, &QPushButton::clicked, Fra_Icra, &QWidget::hide);
  connect(listeler, &QPushButton::clicked, this, [this, listeler] {
    if (FRA_LISTELER->isVisible()) FRA_LISTELER->hide();
    else mvx::ui::showPanel(FRA_LISTELER, listeler);
  });
  connect(listeKapat, &QPushButton::clicked, FRA_LISTELER, &QWidget::hide);
  // The definitions decide which kinds exist, and with them the columns of all three grids, so the
  // whole month is set up again. For a dialog, listeAc returns only after it was closed, so the
  // reload sees the new definitions.
  connect(tanimlar, &QPushButton::clicked, this, [this] {
    listeAc(QStringLiteral("Frm_Ekders_Tanimlari"), QStringLiteral("Frm_Ekders_Tanimlari"));
    komutlar_.calistir(QStringLiteral("EkranHazirla"), [this] { EkranHazirla(); });
  });
  tanimlar->setEnabled(Ekranlar::Kayitli(QStringLiteral("Frm_Ekders_Tanimlari")));
  connect(parametreler, &QPushButton::clicked, this,
          [this] { listeAc(QStringLiteral("frmEkDersParametreleri"), QStringLiteral("frmEkDersParametreleri")); });
  parametreler->setEnabled(Ekranlar::Kayitli(QStringLiteral("frmEkDersParametreleri")));
  connect(kbs, &QPushButton::clicked, this, [this] {
    listeAc(QStringLiteral("Frm_Excel_Ekders_Aktarimi"), QStringLiteral("Frm_Excel_Ekders_Aktarimi"));
    komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
  });
  kbs->setEnabled(Ekranlar::Kayitli(QStringLiteral("Frm_Excel_Ekders_Aktarimi")));
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);

  if (EkDersEkrani::SadeMenuden(istek_.sahip)) suzgec_->sadeMenu();
  // The rights are applied after the widgets exist, and for the boxes only in the tightening
  // direction: without write right all become read-only, while with it the boxes that were locked
  // above for having no column stay locked.
  SPR_PERSONEL->setOperationMode(istek_.haklar.yazma ? GridView::OperationMode::Normal : GridView::OperationMode::ReadOnly);
  SPR_EKDERSLER->setOperationMode(istek_.haklar.yazma ? GridView::OperationMode::Normal : GridView::OperationMode::ReadOnly);
  for (QLineEdit* kutu : kutular_)
    if (!istek_.haklar.yazma) kutu->setReadOnly(true);
  CMB_EKSIK_GUN_NEDENI->setCurrentIndex(EksikGunNedeniOku(durum().ProgramYolu));
  komutlar_.calistir(QStringLiteral("EkranHazirla"), [this] { EkranHazirla(); });
  davranis_->centerOverMainWindow();
}

// The members of this class are destroyed before QWidget deletes the child grids. A lostFocus or
// leaveCell signal arriving in between would run a handler on members that are gone. Edits are
// stored in closeEvent, while everything still stands.
Frm_EkdersGirisi::~Frm_EkdersGirisi() {
  // Hiding the window while it is destroyed moves the focus: nothing is stored any more.
  for (GridView* g : {SPR_PERSONEL, SPR_EKDERSLER, SPR_UCRET_TOPLAM_EKDERSLER}) g->disconnect(this);
}

// ---- Set-up ---------------------------------------------------------------------------------------

void Frm_EkdersGirisi::EkranHazirla() {
  // Loads the month from the start and decides whether it is entered in two parts. That happens
  // only in January and July, and only when the settings ask for separate calculation; ayriAy_
  // then holds the earlier month, 12 or 6. In every other case ayriAy_ is 0, parca_ is -1 and the
  // month is loaded whole.
  yukleniyor_ = true;
  suzgec_->setYukleniyor(true);
  const Donem& donem = durum().donem;
  // Opened anew with each set-up, since the period may have changed. Its db() can be null, which
  // the code below and altDonemSec both allow for.
  gecenYil_ = std::make_unique<GecenYilVeritabani>(donem);
  kurulum_ = EkDersAyiniYukle(donem, donem.Ay);
  ayriAy_ = 0;
  parca_ = -1;
  FRA_AY_SECIMI->hide();
  CHK_YILLIK_MATRAH->hide();
  LBL_GECEN_YIL->hide();
  if (kurulum_.SSK15_14Aktif && kurulum_.HesaplamaAyriAyri == 1 && (donem.Ay == 1 || donem.Ay == 7)) {
    ayriAy_ = donem.Ay == 1 ? 12 : 6;
    OPT_ISLEM_AYI[0]->setText(Module_Ortak::AyAdiGetir(ayriAy_));
    OPT_ISLEM_AYI[1]->setText(Module_Ortak::AyAdiGetir(donem.Ay));
    FRA_AY_SECIMI->show();
    const bool gecenYilVar = gecenYil_->db() != nullptr;
    // The December part belongs to the previous year and needs that year's database; the June part
    // of July lies in the same year and does not. In January without it, part 0 is disabled and
    // the screen starts on part 1, January itself.
    const bool aralikOlur = donem.Ay == 7 || gecenYilVar;
    OPT_ISLEM_AYI[0]->setEnabled(aralikOlur);
    if (!aralikOlur) {
      LBL_GECEN_YIL->setText(QStringLiteral("%1 yılının bordro veritabanı yok: ARALIK kısmı girilemez.")
                                 .arg(gecenYil_->yil()));
      LBL_GECEN_YIL->show();
    }
    // The guard is lifted before the part is chosen, because altDonemSec is also the handler of
    // the buttons and does a complete load itself. The other branch keeps the guard up until
    // ayiYukle is through.
    yukleniyor_ = false;
    suzgec_->setYukleniyor(false);
    altDonemSec(aralikOlur ? 0 : 1);
  } else {
    ayiYukle();
    yukleniyor_ = false;
    suzgec_->setYukleniyor(false);
  }
}

// Switches between the two parts of a split month: 0 is the earlier month, 1 the current one. It
// loads the kinds and days of the part, rebuilds the grids through ayiYukle, and then brings back
// the selected row and, if it was open, the day frame.
void Frm_EkdersGirisi::altDonemSec(int secim) {
  // Must come before parca_ and kurulum_ change: the day columns on the screen are read by the day
  // list in kurulum_, and under the new part's list they would be taken for other days.
  GunlukSaatleriKaydet();
  const Donem& donem = durum().donem;
  const int aktifSatir = SPR_PERSONEL->activeRow();
  parca_ = secim;
  OPT_ISLEM_AYI[std::size_t(secim)]->setChecked(true);
  const bool aralik = secim == 0 && ayriAy_ == 12;
  CHK_YILLIK_MATRAH->setVisible(aralik);
  CHK_YILLIK_MATRAH->setEnabled(gecenYil_ && gecenYil_->db());
  // A tick left from an earlier choice is taken away when there is no previous year's database to
  // read the tax base from.
  if (!CHK_YILLIK_MATRAH->isEnabled()) CHK_YILLIK_MATRAH->setChecked(false);
  // The result month is a marker value for the earlier part and the plain month number for the
  // later one. In July, part 0 gives kHaziranKismi and part 1 gives 7; in January, part 0 gives
  // kAralikKismi and part 1 gives 1.
  const int sonuc = secim == 0 ? (ayriAy_ == 12 ? kAralikKismi : kHaziranKismi) : donem.Ay;
  komutlar_.calistir(QStringLiteral("EKDERS_TANIMLARI_DOLDUR"), [&] {
    kurulum_ = EkDersAyiniYukle(donem, sonuc, gecenYil_ ? gecenYil_->db() : nullptr);
  });
  // Set after the load, since the assignment above replaces kurulum_ as a whole and would
  // overwrite it.
  kurulum_.AyriAy = ayriAy_;
  ayiYukle();
  // The row is restored by position, not by person. The reloaded list may be shorter, so the old
  // position is used only if it still exists.
  if (aktifSatir > 0 && aktifSatir <= SPR_PERSONEL->sheet().maxRows()) SPR_PERSONEL->setActiveCell(aktifSatir, kAdSoyad);
  aktifKisiAdi();
  if (yigin_->currentWidget() == FRA_EKDERS_SAATLERI) EKDERS_DETAY_GOSTER();
}

// Expects kurulum_ to be loaded already and carries it to the screen. The order matters: the title
// and the grid columns come from kurulum_, sgk_ is needed by the person query, and the workplaces
// must be in the filter before PERSONELLERI_GOSTER reads it.
void Frm_EkdersGirisi::ayiYukle() {
  const Donem& donem = durum().donem;
  // The two marker values are turned back into real months for the title, so a December part is
  // headed with month 12 although the open period is January.
  const int baslikAyi = kurulum_.Ay == kAralikKismi ? 12 : kurulum_.Ay == kHaziranKismi ? 6 : donem.Ay;
  SSTab_AY_ADI->setTabText(0, EkDersEkrani::AyBasligi(baslikAyi, kurulum_.DonemBaslangici, kurulum_.DonemBitisi));
  sgk_ = SgkDoneminiBelirle(donem.yil(), donem.Ay, kurulum_.Ay, kurulum_.SSK15_14Aktif, kurulum_.HesaplamaAyriAyri == 1);
  GridBasliklariniHazirla();
  komutlar_.calistir(QStringLiteral("GorevYerleriniDoldur"),
                     [&] { suzgec_->gorevYerleriniDoldur(GorevYerleri(donem.BordroDb, donem.Ay)); });
  komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
}

// Shapes the three grids for the kinds and days in kurulum_ and empties them of rows. Kind i
// always takes column kIlkTur + i in the person list and row i + 1 in the other two grids; the
// reading and storing methods rely on this order.
void Frm_EkdersGirisi::GridBasliklariniHazirla() {
  const int turSayisi = int(kurulum_.Turler.size());
  Sheet& p = SPR_PERSONEL->sheet();
  {
    Sheet::UpdateBatch toplu(p);
    p.setMaxRows(0);
    p.setMaxCols(kListeSutunu);
    const char* const basliklar[] = {".", "No", "Adı Soyadı", "Görevi", "Per Türü", "AGI HESABI", "Çıkış Tarihi",
                                     "Giriş Tarihi", "Öğretnim Durumu", "Hs. Top. Saat", "Top. Saat"};
    // The array has eleven headings and is read at c - 1, so kToplam must not go beyond 11 unless
    // a heading is added. The day grid below has the same tie to kGunToplam.
    for (int c = 1; c <= kToplam; ++c) p.setText(0, c, QString::fromUtf8(basliklar[c - 1]));
    for (int c = kIlkTur; c <= kListeSutunu; ++c) {
      const int i = c - kIlkTur;
      p.setText(0, c, i < turSayisi ? kurulum_.Turler[std::size_t(i)].Tanimi : QStringLiteral(" "));
      p.setFormat(CellRange::column(c), i < turSayisi ? CellFormat::integer(0, 9999) : CellFormat::staticText());
      // Unused kind columns within the first ten stay visible as blank filler, and those after
      // them are hidden. With 6 kinds, offsets 6 to 9 show empty columns and hiding starts at
      // offset 10; with 12 kinds it starts at offset 12.
      p.setColHidden(c, i >= turSayisi && c > kIlkTur + 9);
    }
    p.setFormat(CellRange::column(kSec), CellFormat::check());
    p.setFormat(CellRange::column(kNo), CellFormat::integer());
    p.setLocked(CellRange::columns(kNo, kToplam), true);
    // Hidden but not dispensable: satirOku reads the personnel type, the flags and the education
    // back from these cells when a row is stored or calculated.
    for (int c : {kTur, kAgi, kOgrenim}) p.setColHidden(c, true);
  }
  Sheet& g = SPR_EKDERSLER->sheet();
  Sheet& u = SPR_UCRET_TOPLAM_EKDERSLER->sheet();
  {
    Sheet::UpdateBatch toplu(g);
    g.setMaxRows(0);
    g.setMaxCols(kGunSutunu);
    const char* const basliklar[] = {"No", "Ek Ders Tanımı", "Ms Dk Ek", "Saat Ücreti", "Personel Türü",
                                     "Öğrenim Durumu", "Çıkış Tarihi", "BOŞ", "BOŞ", "Hs", "Top. Saat"};
    for (int c = 1; c <= kGunToplam; ++c) g.setText(0, c, QString::fromUtf8(basliklar[c - 1]));
    for (int c = 5; c <= 9; ++c) g.setColHidden(c, true);
    g.setMaxRows(turSayisi);
    for (int i = 0; i < turSayisi; ++i) {
      g.setText(i + 1, kKodu, QString::number(kurulum_.Turler[std::size_t(i)].Kodu));
      g.setText(i + 1, kTanimi, kurulum_.Turler[std::size_t(i)].Tanimi);
    }
    g.setLocked(CellRange::columns(1, kGunToplam), true);
    for (int c = kIlkGun; c <= kGunSutunu; ++c) {
      const int gun = c - kIlkGun;
      // Days that the month has accept whole numbers from 0 to kEnFazlaGunSaati. The remaining
      // columns up to kGunSutunu become plain text and are hidden, so a shorter month leaves no
      // empty day columns open for entry.
      g.setFormat(CellRange::column(c), gun < kurulum_.GunSayisi ? CellFormat::integer(0, kEnFazlaGunSaati) : CellFormat::staticText());
      g.setColHidden(c, gun >= kurulum_.GunSayisi);
      if (gun < kurulum_.GunSayisi) {
        const QDate t = kurulum_.Gunler[std::size_t(gun)];
        // Day and month are padded to two digits and followed by the day's name, so 5 March is
        // headed "05 03" and then its entry from GunAdlari.
        g.setText(0, c, QStringLiteral("%1 %2 %3")
                            .arg(t.day(), 2, 10, QLatin1Char('0'))
                            .arg(t.month(), 2, 10, QLatin1Char('0'))
                            .arg(kurulum_.GunAdlari[std::size_t(gun)]));
      } else {
        g.setText(0, c, QStringLiteral(" "));
      }
    }
  }
  {
    Sheet::UpdateBatch toplu(u);
    u.setMaxRows(0);
    u.setMaxCols(6);
    const char* const basliklar[] = {"No", "Ek Ders Tanımı", "Ms Dk Ek", "Saat Ücreti", "Top. Saat", "Ücret Toplamı"};
    for (int c = 1; c <= 6; ++c) u.setText(0, c, QString::fromUtf8(basliklar[c - 1]));
    u.setMaxRows(turSayisi);
    for (int i = 0; i < turSayisi; ++i) {
      u.setText(i + 1, 1, QString::number(kurulum_.Turler[std::size_t(i)].Kodu));
      u.setText(i + 1, 2, kurulum_.Turler[std::size_t(i)].Tanimi);
    }
    u.setFormat(CellRange::column(6), CellFormat::number(2));
    u.setLocked(CellRange::columns(1, 5), true);
    // The amount per kind can be typed only when the kinds are rounded one by one and the user may
    // write. Otherwise the column stays locked.
    u.setLocked(CellRange::column(6), kurulum_.EkDersAyriAyriYuvarla != 1 || !istek_.haklar.yazma);
  }
}

// ---- Person list ----------------------------------------------------------------------------------

void Frm_EkdersGirisi::PERSONELLERI_GOSTER() {
  // Reads the list for the current filter and replaces all rows. Edits still marked in degisenler_
  // are dropped with the old rows, so callers that want to keep them must store first.
  mvx::ui::BusyCursor bekle;
  // The previous value is kept and put back, because this runs both on its own and inside
  // EkranHazirla, where the guard is already up and must stay up.
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  // The numbering is read along with the list. Later stores hand it to Numaralama::Kisinin with
  // the person's number, so it must be as old as the rows on the screen and is renewed at each
  // reload.
  yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
  const std::vector<PersonelSatiri> l =
      PersonelleriListele(durum().donem, kurulum_, sgk_, suzgec_->filtre(), ListeTuru::Giris);
  Sheet& s = SPR_PERSONEL->sheet();
  {
    Sheet::UpdateBatch toplu(s);
    // The rows are removed before the new ones are made, not merely resized. satirYaz leaves an
    // existing tick alone, so on reused rows a tick would stay at its position and pass to whoever
    // is listed there now.
    s.setMaxRows(0);
    s.setMaxRows(int(l.size()));
    degisenler_.clear();
    for (std::size_t i = 0; i < l.size(); ++i) satirYaz(int(i) + 1, l[i]);
  }
  yukleniyor_ = y;
  // With the guard restored this may reach the leaveCell handler. degisenler_ was just emptied, so
  // nothing is stored from there.
  if (!l.empty()) SPR_PERSONEL->setActiveCell(1, kAdSoyad);
  aktifKisiAdi();
}

// Writes a person into row r and colours it, leaving the tick as it is. Callers raise yukleniyor_
// around it; without that, writing the kind cells would mark the person as edited.
void Frm_EkdersGirisi::satirYaz(int r, const PersonelSatiri& p) {
  Sheet& s = SPR_PERSONEL->sheet();
  if (s.text(r, kSec).isEmpty()) s.setText(r, kSec, QStringLiteral("0"));
  s.setText(r, kNo, QString::number(p.No));
  s.setText(r, kAdSoyad, p.AdSoyad);
  s.setText(r, kGorevi, p.Gorev);
  s.setText(r, kTur, QString::number(p.PersonelTuru));
  s.setText(r, kAgi, p.AgiBayraklari);
  s.setText(r, kCikis, GunMetniGoster(p.CikisTarihi));
  s.setText(r, kGiris, GunMetniGoster(p.GirisTarihi));
  s.setText(r, kOgrenim, p.Ogrenim);
  s.setText(r, kHesaplanan, bosIse(p.HesaplananSaat));
  s.setText(r, kToplam, bosIse(p.ToplamSaat));
  for (std::size_t i = 0; i < p.Saatler.size(); ++i) s.setText(r, kIlkTur + int(i), bosIse(p.Saatler[i]));
  satirRenkleri(r, p);
}

// Decides what may be typed in the row. Columns without a kind are grey and locked; hours that
// come from days are coloured and locked, to be changed in the day frame only; the rest is open.
// The calculated hours turn red when they differ from the row's total, a sign that the result is
// out of date.
void Frm_EkdersGirisi::satirRenkleri(int r, const PersonelSatiri& p) {
  Sheet& s = SPR_PERSONEL->sheet();
  const int turSayisi = int(kurulum_.Turler.size());
  s.setForeColor(CellRange::cell(r, kHesaplanan), p.HesaplananSaat == p.ToplamSaat ? QColor() : QColor(Qt::red));
  for (int c = kIlkTur; c <= kListeSutunu; ++c) {
    const int i = c - kIlkTur;
    const bool var = i < turSayisi;
    s.setLocked(CellRange::cell(r, c), !var || p.GunlukSaatVar);
    s.setBackColor(CellRange::cell(r, c), !var ? kGri : p.GunlukSaatVar ? kGunlukRenk : QColor());
  }
  // For personnel types 2 and 3 this kind is closed in the list whatever the row's other cells
  // allow. EgitimeDestekTuru counts from 1, so 3 means Turler[2] in column kIlkTur + 2, and 0
  // means there is no such kind.
  if ((p.PersonelTuru == 2 || p.PersonelTuru == 3) && kurulum_.EgitimeDestekTuru > 0) {
    const int c = kIlkTur + kurulum_.EgitimeDestekTuru - 1;
    s.setLocked(CellRange::cell(r, c), true);
    s.setBackColor(CellRange::cell(r, c), kGunlukRenk);
  }
}

// The reverse of satirYaz: the sheet itself is the only store of the listed persons. Saatler gets
// exactly one entry per kind, with 0 for an empty cell, and ToplamSaat is added up from them
// instead of being read from its cell.
PersonelSatiri Frm_EkdersGirisi::satirOku(int r) const {
  const Sheet& s = SPR_PERSONEL->sheet();
  PersonelSatiri p;
  p.No = qint32(s.text(r, kNo).toLongLong());
  p.AdSoyad = s.text(r, kAdSoyad);
  p.Gorev = s.text(r, kGorevi);
  p.PersonelTuru = s.text(r, kTur).toInt();
  p.AgiBayraklari = s.text(r, kAgi);
  p.CikisTarihi = GosterilenGunMetni(s.text(r, kCikis));
  p.GirisTarihi = GosterilenGunMetni(s.text(r, kGiris));
  p.Ogrenim = s.text(r, kOgrenim);
  p.HesaplananSaat = s.text(r, kHesaplanan).toInt();
  for (std::size_t i = 0; i < kurulum_.Turler.size(); ++i) {
    p.Saatler.push_back(s.text(r, kIlkTur + int(i)).toInt());
    p.ToplamSaat += p.Saatler.back();
  }
  // Whether the hours come from days has no column of its own; it is recovered from the lock and
  // the colour of the first kind cell. The colouring in satirRenkleri must be kept in step with
  // this line.
  p.GunlukSaatVar = s.isLocked(r, kIlkTur) && !kurulum_.Turler.empty() && s.backColor(r, kIlkTur) == kGunlukRenk;
  return p;
}

// No is the default button, and any answer other than Yes counts as a refusal, so the hours are
// not accepted by a stray key press. kisi is a ready line with the name and the hours, not the
// name alone.
bool Frm_EkdersGirisi::haftalikSiniriOnayla(const QString& kisi) {
  mvx::ui::MessageRequest soru;
  soru.text = HaftalikSinirSorusu(kurulum_, {kisi});
  soru.title = QStringLiteral("UYARI");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::No;
  return mvx::ui::showMessage(soru, this) == mvx::ui::Answer::Yes;
}

// Stores one person's hours from the list. True means nothing is left to store, which includes a
// row out of range or not edited; false means the hours on the screen are not in the database, and
// closeEvent then keeps the window open.
bool Frm_EkdersGirisi::PersonelSatiriniKaydet(int r) {
  Sheet& s = SPR_PERSONEL->sheet();
  // Rows are checked by person number, so an unedited row costs no database access however often
  // it is left.
  if (r < 1 || r > s.maxRows() || !degisenler_.contains(qint32(s.text(r, kNo).toLongLong()))) return true;
  if (!davranis_->requireWriteRight()) return false;
  PersonelSatiri p = satirOku(r);
  if (!kisiHalaListedeki(p)) return false;
  // Told once for the hours as they stand (leaving the row and leaving the list both store).
  if (const QString hata = SatirSaatleriHatasi(kurulum_, p); !hata.isEmpty()) {
    // A refused number stays in reddedilenler_ until one of the person's hours is edited, so the
    // second attempt with the same hours is turned down without another message.
    if (!reddedilenler_.contains(p.No)) mvx::ui::warning(hata, QStringLiteral("UYARI"), this);
    reddedilenler_.insert(p.No);
    return false;
  }
  // Beyond the weekly bound the officer is asked, naming the person, once for the hours as they
  // stand; "Hayır" leaves them unstored as a refusal does.
  if (const qint64 girilen = SatirinGirilenSaati(kurulum_, p);
      HaftalikSiniriAsiyor(kurulum_, girilen) && onaylananlar_.value(p.No, -1) != girilen) {
    // An approval holds for the exact number of hours. If 40 was accepted and the row is then
    // edited to 42, the stored 40 no longer matches and the question comes again; -1 stands for no
    // approval yet. After a refusal the question is not repeated until an edit.
    if (reddedilenler_.contains(p.No) || !haftalikSiniriOnayla(HaftalikSinirSatiri(p.AdSoyad, girilen))) {
      reddedilenler_.insert(p.No);
      return false;
    }
    onaylananlar_.insert(p.No, girilen);
  }
  const bool ok = komutlar_.calistir(QStringLiteral("PersonelSatiriniKaydet"), [&] {
    SatirSaatleriniKaydet(durum().BordroDb, Numaralama::Kisinin(yukleme_, p.No), kurulum_, p);
    // The stored hours are read back into a copy, so that the row shows what the database holds.
    // kurulum_ is shared by all persons and must not take on the hours of one.
    EkDersDonemBilgisi k = kurulum_;
    EKDERS_HESAPLARI_DOLDUR(durum().BordroDb, k, p.No, 0);
    p.Saatler.clear();
    p.ToplamSaat = 0;
    for (const EkDersTuru& t : k.Turler) {
      p.Saatler.push_back(t.SaatToplami);
      p.ToplamSaat += t.SaatToplami;
    }
  });
  if (!ok) return false;
  // Reached only after a successful store. On failure the mark stays, and leaving the row again
  // makes another attempt.
  degisenler_.remove(p.No);
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  satirYaz(r, p);
  yukleniyor_ = y;
  return true;
}

bool Frm_EkdersGirisi::kisiHalaListedeki(const PersonelSatiri& p) {
  // The list shows the person by number and name; his hours go under his number only while the
  // number is still his (a cancellation renumbers, a transfer moves him).
  const Cakisma::Kisi kisi = Cakisma::KisiYap(p.No, durum().AktifAy, {}, p.AdSoyad, {});
  bool onun = false;
  // A check that could not be carried out is treated like a person who is no longer there: nothing
  // is stored under a number that was not confirmed.
  if (!komutlar_.calistir(QStringLiteral("KisiDenetimi"), [&] { onun = Cakisma::SatirOnun(durum().BordroDb, kisi); }))
    return false;
  if (onun) return true;
  if (Cakisma::SatirYokSorusu(this, durum().BordroDb, kisi, QStringLiteral("Personel listesi"))) {
    // Must be cleared before the frame is closed. gunFrameKapat first tries to store the day
    // hours, which would ask this method again for the same missing person and never get out.
    gunDegisti_ = false;
    if (yigin_->currentWidget() != SPR_PERSONEL->parentWidget()) gunFrameKapat();
    PERSONELLERI_GOSTER();
    davranis_->setChanged(false);
  }
  // False even after the list was reloaded: the row number and the data the caller holds belong to
  // the old list, so it has to stop.
  return false;
}

void Frm_EkdersGirisi::aktifKisiAdi() {
  const int r = SPR_PERSONEL->activeRow();
  SSTab_ADI_SOYADI->setTabText(0, r > 0 ? SPR_PERSONEL->sheet().text(r, kAdSoyad) : QString());
}

// ---- Day frame ------------------------------------------------------------------------------------

void Frm_EkdersGirisi::EKDERS_DETAY_GOSTER() {
  // Opens the day frame for the active row, or refills it when it is already open, as kisiDegistir
  // and altDonemSec do.
  const int r = SPR_PERSONEL->activeRow();
  if (r < 1 || kurulum_.Turler.empty()) return;
  // The row is stored before it is read into gunKisisi_, because a successful store rewrites the
  // row with the hours from the database and the day grid compares itself with those.
  PersonelSatiriniKaydet(r);
  mvx::ui::BusyCursor bekle;
  gunKisisi_ = satirOku(r);
  gunOnaylanan_ = -1;
  // While the frame is open the header, the exit button and the calculation of all ticked persons
  // are switched off. gunFrameKapat switches the same three on again, so the two lists must be
  // kept alike.
  CMD_TUMU_HESAPLA->setEnabled(false);
  Cmd_Cikis->setEnabled(false);
  FRA_BASLIK->setEnabled(false);
  yigin_->setCurrentWidget(FRA_EKDERS_SAATLERI);
  komutlar_.calistir(QStringLiteral("EKDERS_DETAY_GOSTER"), [this] { gunGridiniDoldur(gunKisisi_); });
  aktifKisiAdi();
}

// Fills the day grid and the results panel for one person. Hour rates and day hours go into a copy
// of kurulum_, since both depend on the person. It ends by lowering yukleniyor_ outright, so it
// must not be called from within a guarded stretch; the callers restore their guard first.
void Frm_EkdersGirisi::gunGridiniDoldur(const PersonelSatiri& p) {
  yukleniyor_ = true;
  gunDegisti_ = false;
  const Database& db = durum().BordroDb;
  EkDersDonemBilgisi k = kurulum_;
  const EkDersKisisi kisi = p.kisi();
  SaatUcretleriniHesapla(k, p.Ogrenim);
  EKDERS_HESAPLARI_DOLDUR(db, k, p.No, 0);
  Sheet& g = SPR_EKDERSLER->sheet();
  const std::vector<GunSutunu> sutunlar = GunSutunlari(k, kisi, parca_);
  // Hours exist but no day hours are stored, so they were entered as totals. The day cells are
  // then blank, coloured and locked, which keeps both ways of entry from mixing. Once the total in
  // the list is 0 again, the days open.
  const bool toplamOlarak = p.ToplamSaat > 0 && !GunlukSaatVarMi(db, k.Ay, p.No);
  gunlukKilitli_ = toplamOlarak || !istek_.haklar.yazma;
  CHK_GUN_BAZINDA_GIRIS_ACILSIN->setChecked(toplamOlarak);
  LBL_GUN_BAZINDA->setVisible(toplamOlarak);
  const bool destek = (p.PersonelTuru == 2 || p.PersonelTuru == 3) && k.EgitimeDestekTuru > 0;
  {
    Sheet::UpdateBatch toplu(g);
    for (std::size_t i = 0; i < k.Turler.size(); ++i) {
      const int r = int(i) + 1;
      const EkDersTuru& t = k.Turler[i];
      const bool artis = !p.Ogrenim.isEmpty() && t.Master_Orani + t.Doktora_Orani > Para();
      g.setText(r, kArtis, artis ? QStringLiteral("1") : QStringLiteral("0"));
      g.setText(r, kSaatUcreti, t.SaatUcreti.isZero() ? QString() : t.SaatUcreti.dortBasamakli().toRegionalText(4, true));
      // The hours from the list stand beside the sum of the days. For hours entered as totals the
      // days are shown as 0, so 12 meets an empty cell and is marked red below.
      g.setText(r, 10, bosIse(p.Saatler.size() > i ? p.Saatler[i] : 0));
      int toplam = 0;
      for (std::size_t gun = 0; gun < sutunlar.size(); ++gun) {
        const int c = kIlkGun + int(gun);
        const int saat = toplamOlarak ? 0 : t.GunSaatleri[gun];
        toplam += saat;
        g.setText(r, c, bosIse(saat));
        // A cell is closed for one of three reasons: the whole grid is locked, the day itself is
        // locked for this person, or the row is the kind that types 2 and 3 may not enter.
        const bool kilit = gunlukKilitli_ || sutunlar[gun].Kilitli || (destek && int(i) + 1 == k.EgitimeDestekTuru);
        g.setLocked(CellRange::cell(r, c), kilit);
        // Grey covers weekends as well as locked days, so a grey cell is not necessarily closed;
        // the lock set above decides that.
        g.setBackColor(CellRange::cell(r, c), sutunlar[gun].Kilitli || sutunlar[gun].HaftaSonu ? kGri
                                              : toplamOlarak                                  ? kToplamRenk
                                                                                              : QColor());
      }
      g.setText(r, kGunToplam, bosIse(toplam));
      g.setForeColor(CellRange::cell(r, 10), g.text(r, 10) == g.text(r, kGunToplam) ? QColor() : QColor(Qt::red));
      // Painted after the cells, because the row colour has to cover the day colours just set.
      if (destek && int(i) + 1 == k.EgitimeDestekTuru) g.setBackColor(CellRange::row(r), kGunlukRenk);
    }
  }
  yukleniyor_ = false;
  if (g.maxRows() > 0) SPR_EKDERSLER->setActiveCell(1, kGunToplam);
  EKDERS_HESAP_GOSTER();
}

bool Frm_EkdersGirisi::GunlukSaatleriKaydet() {
  // Stores the day grid if it was edited. True means the caller may go on, also when there was
  // nothing to store; false means the typed hours are still only on the screen, and callers such
  // as gunFrameKapat and kisiDegistir stay where they are.
  if (!gunDegisti_ || gunlukKilitli_ || yigin_->currentWidget() != FRA_EKDERS_SAATLERI) return true;
  if (!davranis_->requireWriteRight()) return false;
  SPR_EKDERSLER->setEditMode(false);
  const Sheet& g = SPR_EKDERSLER->sheet();
  EkDersDonemBilgisi k = kurulum_;
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    // Each kind gets one entry per day, set to 0 first, so the index below is always in range
    // whatever length the copied list had. An empty cell is read as 0.
    k.Turler[i].GunSaatleri.assign(k.Gunler.size(), 0);
    for (std::size_t gun = 0; gun < k.Gunler.size(); ++gun)
      k.Turler[i].GunSaatleri[gun] = g.text(int(i) + 1, kIlkGun + int(gun)).toInt();
  }
  if (!kisiHalaListedeki(gunKisisi_)) return false;
  // Told once for the hours as they stand (leaving the grid and closing the frame both store).
  if (const QString hata = GunlukSaatlerHatasi(k, gunKisisi_); !hata.isEmpty()) {
    // std::exchange sets the flag and returns its old value, so the first refusal shows the
    // message and later ones are silent until a cell is edited.
    if (!std::exchange(gunReddedildi_, true)) mvx::ui::warning(hata, QStringLiteral("UYARI"), this);
    return false;
  }
  if (const qint64 girilen = GunlukGirilenSaat(k, gunKisisi_);
      HaftalikSiniriAsiyor(k, girilen) && gunOnaylanan_ != girilen) {
    // Works like the bound in PersonelSatiriniKaydet, but a single number is enough to remember
    // the approval, since only one person is open at a time. EKDERS_DETAY_GOSTER sets it back to
    // -1 when a person is opened.
    if (gunReddedildi_ || !haftalikSiniriOnayla(HaftalikSinirSatiri(gunKisisi_.AdSoyad, girilen))) {
      gunReddedildi_ = true;
      return false;
    }
    gunOnaylanan_ = girilen;
  }
  const bool ok = komutlar_.calistir(QStringLiteral("GunlukSaatleriKaydet"),
                                     [&] {
                                       Module_EkDers::GunlukSaatleriKaydet(
                                           durum().BordroDb, Numaralama::Kisinin(yukleme_, gunKisisi_.No), k, gunKisisi_);
                                     });
  if (!ok) return false;
  gunDegisti_ = false;
  // The person's list row follows.
  Sheet& s = SPR_PERSONEL->sheet();
  const int r = SPR_PERSONEL->activeRow();
  // The list row is rewritten only if the active row still shows this person. His hours come from
  // k, the name and the rest from the row itself.
  if (r > 0 && s.text(r, kNo).toLongLong() == gunKisisi_.No) {
    PersonelSatiri p = satirOku(r);
    p.Saatler.clear();
    p.ToplamSaat = 0;
    for (const EkDersTuru& t : k.Turler) {
      p.Saatler.push_back(t.SaatToplami);
      p.ToplamSaat += t.SaatToplami;
    }
    // From now on the hours come from days, so satirYaz colours and locks the kind cells in the
    // list, and further changes go through this frame.
    p.GunlukSaatVar = true;
    const bool y = yukleniyor_;
    yukleniyor_ = true;
    satirYaz(r, p);
    yukleniyor_ = y;
    gunKisisi_ = p;
  }
  gunGridiniDoldur(gunKisisi_);
  return true;
}

void Frm_EkdersGirisi::gunFrameKapat() {
  // If the day hours are refused the frame stays open, so that they can be put right instead of
  // vanishing with it.
  if (!GunlukSaatleriKaydet()) return;
  FRA_UCRET_TOPLAM_DETAYI->hide();
  Fra_Icra->hide();
  // The list page was a local variable of the constructor, so it is reached as the parent of the
  // grid it holds.
  yigin_->setCurrentWidget(SPR_PERSONEL->parentWidget());
  CMD_TUMU_HESAPLA->setEnabled(true);
  Cmd_Cikis->setEnabled(true);
  FRA_BASLIK->setEnabled(true);
}

// Steps to the neighbouring person, with adim -1 for the one above and 1 for the one below. The
// current hours are stored first, even at the end of the list: from row 1 a step of -1 gives 0,
// and the method returns without moving.
void Frm_EkdersGirisi::kisiDegistir(int adim) {
  if (!GunlukSaatleriKaydet()) return;
  const int r = SPR_PERSONEL->activeRow() + adim;
  if (r < 1 || r > SPR_PERSONEL->sheet().maxRows()) return;
  SPR_PERSONEL->setActiveCell(r, kAdSoyad);
  EKDERS_DETAY_GOSTER();
}

// ---- Results panel -------------------------------------------------------------------------------

void Frm_EkdersGirisi::EKDERS_HESAP_GOSTER() {
  // Fills the results panel from the stored calculation of gunKisisi_. All boxes are cleared
  // first, so a person without a stored calculation shows an empty panel and not the previous
  // person's amounts.
  yukleniyor_ = true;
  for (QLineEdit* k : kutular_) k->clear();
  const bool ayri = kurulum_.EkDersAyriAyriYuvarla == 1;
  for (const char* ad : {"TXT_UCRET_TOPLAMI_1", "TXT_UCRET_TOPLAMI_2"}) {
    QLineEdit* k = kutular_.value(QString::fromLatin1(ad));
    // When the kinds are rounded one by one, these two sums come from the detail grid through
    // ucretKutulariniDoldur, so typing into them is blocked and the yellow ground shows it.
    // Otherwise they can be corrected directly, given the write right.
    k->setReadOnly(ayri || !istek_.haklar.yazma);
    QPalette p = k->palette();
    p.setColor(QPalette::Base, ayri ? kSariRenk : palette().color(QPalette::Base));
    k->setPalette(p);
  }
  kutular_.value(QStringLiteral("TXT_UCRET_TOPLAMI"))->setReadOnly(true);
  CMD_UCRET_TOPLAM_DETAYI->setVisible(ayri);
  LBL_SONUCLAR->setText(ayri ? QStringLiteral("SONUÇLAR            ") : QStringLiteral("SONUÇLAR"));
  LBL_SONUCLAR->setAlignment(ayri ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
  const std::optional<EkDersSonucu> s = EkdersHesabiOku(durum().BordroDb, kurulum_.Ay, gunKisisi_.No);
  if (s) {
    const QHash<QString, Para> d = PanelDegerleri(*s);
    for (auto it = d.begin(); it != d.end(); ++it) {
      QLineEdit* k = kutular_.value(it.key());
      // PanelDegerleri may return a value that has no box on this panel; it is passed over.
      if (!k) continue;
      k->setText(it.key() == QLatin1String("TXT_SAAT_TOPLAMI") || it.key() == QLatin1String("TXT_SGK_GUN")
                     ? (it.value().isZero() ? QString() : QString::number(it.value().toLongBankers()))
                     : EkDersEkrani::Tutar(it.value()));
    }
  }
  Sheet& u = SPR_UCRET_TOPLAM_EKDERSLER->sheet();
  {
    Sheet::UpdateBatch toplu(u);
    // Columns 1 and 2 keep the kind's number and name, which depend on the month and not on the
    // person. When the kinds are not rounded one by one, the rest simply stays empty.
    u.clear(CellRange::block(1, 3, u.maxRows(), 6));
    if (ayri) {
      EkDersDonemBilgisi k = kurulum_;
      EKDERS_HESAPLARI_DOLDUR(durum().BordroDb, k, gunKisisi_.No, 0);
      for (std::size_t i = 0; i < k.Turler.size(); ++i) {
        const EkDersTuru& t = k.Turler[i];
        // A kind without hours keeps its row and only shows no figures. Leaving the row out would
        // shift the amounts that ucretSutunu passes on by position.
        if (t.SaatToplami <= 0) continue;
        u.setText(int(i) + 1, 4, t.SaatUcreti.dortBasamakli().toRegionalText(4, true));
        u.setText(int(i) + 1, 5, QString::number(t.SaatToplami));
        u.setText(int(i) + 1, 6, EkDersEkrani::Tutar(t.UcretToplami));
      }
    }
  }
  // Filling the boxes is not an edit, so the panel starts as unchanged and no save question is
  // due.
  davranis_->setChanged(false);
  yukleniyor_ = false;
}

// Returns one amount per row of the detail grid, in the order of kurulum_.Turler: element 0
// belongs to the first kind. Both users of the result depend on that position, so rows must not be
// skipped.
std::vector<Para> Frm_EkdersGirisi::ucretSutunu() const {
  std::vector<Para> v;
  const Sheet& u = SPR_UCRET_TOPLAM_EKDERSLER->sheet();
  for (int r = 1; r <= u.maxRows(); ++r) v.push_back(EkDersEkrani::TutarOku(u.text(r, 6)));
  return v;
}

// Carries the amounts of the detail grid over to the pay boxes and then renews the totals. Each
// name that PanelUcretleriniDoldur returns must have a box in kutular_, since the pointer is used
// without a test.
void Frm_EkdersGirisi::ucretKutulariniDoldur() {
  QHash<QString, Para> d;
  PanelUcretleriniDoldur(kurulum_, ucretSutunu(), d);
  for (auto it = d.begin(); it != d.end(); ++it) kutular_.value(it.key())->setText(EkDersEkrani::Tutar(it.value()));
  davranis_->setChanged(true);
  panelToplamlari();
}

// Reads all boxes, lets PanelToplamlariniGuncelle work out the sums, and writes back only the
// seven sum boxes listed below. The box the user is typing in is therefore not rewritten, which
// would move the cursor.
void Frm_EkdersGirisi::panelToplamlari() {
  QHash<QString, Para> d;
  for (auto it = kutular_.begin(); it != kutular_.end(); ++it) d.insert(it.key(), EkDersEkrani::TutarOku(it.value()->text()));
  PanelToplamlariniGuncelle(d);
  for (const char* ad : {"TXT_UCRET_TOPLAMI", "TXT_DAMGA_VERGISI2", "TXT_GELIR_VERGISI2", "TXT_ICRA_KESINTISI",
                         "TXT_GELIR_TOPLAMI", "TXT_KESINTI_TOPLAMI", "TXT_NET_ELE_GECEN"}) {
    QLineEdit* k = kutular_.value(QString::fromLatin1(ad));
    const QString metin = EkDersEkrani::Tutar(d.value(QString::fromLatin1(ad)));
    if (k->text() != metin) k->setText(metin);
  }
}

void Frm_EkdersGirisi::CMD_HESAP_KAYDET_Click() {
  if (!davranis_->requireWriteRight()) return;
  // The number is 0 as long as no person has been opened in the day frame, and then there is
  // nothing to save for.
  if (gunKisisi_.No == 0) return;
  SPR_UCRET_TOPLAM_EKDERSLER->setEditMode(false);
  // The sums are derived again from the detail grid and the boxes just before saving, so that the
  // totals read into d below match the single amounts stored with them.
  if (kurulum_.EkDersAyriAyriYuvarla == 1) ucretKutulariniDoldur();
  panelToplamlari();
  QHash<QString, Para> d;
  for (auto it = kutular_.begin(); it != kutular_.end(); ++it) d.insert(it.key(), EkDersEkrani::TutarOku(it.value()->text()));
  bool yazildi = false;
  if (!kisiHalaListedeki(gunKisisi_)) return;
  if (!komutlar_.calistir(QStringLiteral("EKDERS_HESAP_KAYDET"), [&] {
        yazildi = DuzeltmeleriKaydet(durum().BordroDb, Numaralama::Kisinin(yukleme_, gunKisisi_.No), kurulum_,
                                     gunKisisi_.No, d, ucretSutunu());
      }))
    return;
  // Corrections can be saved only onto an existing calculation. The changed flag stays set here,
  // so the save handler reports failure and the typed amounts remain.
  if (!yazildi) {
    mvx::ui::warning(QStringLiteral("Personelin kayıtlı ek ders hesabı yok; önce hesaplayınız."), QStringLiteral("UYARI"),
                     this);
    return;
  }
  davranis_->setChanged(false);
  // The panel is read again from the database, so it shows the amounts as they were stored.
  EKDERS_HESAP_GOSTER();
}

// ---- Calculations ---------------------------------------------------------------------------------

bool Frm_EkdersGirisi::hesabaHazirla(std::optional<EkDersHesapHazirligi>& h, const std::set<int>& turler) {
  // Common preparation of the three calculations: gathers the options of the header and loads into
  // h what they need for the given personnel types. The chosen reason is remembered even if the
  // write right is then refused. h may be used only after true was returned.
  EksikGunNedeniYaz(durum().ProgramYolu, CMB_EKSIK_GUN_NEDENI->currentIndex());
  if (!davranis_->requireWriteRight()) return false;
  HazirlikIstegi istek;
  istek.SonucAyi = kurulum_.Ay;
  istek.GecenYilDb = gecenYil_ ? gecenYil_->db() : nullptr;
  istek.PersonelTurleri = turler;
  // Only the first two characters of the chosen entry go into the request; the rest of the text is
  // for the reader.
  istek.EksikGunNedeni = CMB_EKSIK_GUN_NEDENI->currentText().left(2);
  // The tick counts only while the box can be seen, and altDonemSec shows it only for the December
  // part. A tick left over from that part therefore has no effect on another one.
  istek.GecenYilMatrahi = CHK_YILLIK_MATRAH->isVisible() && CHK_YILLIK_MATRAH->isChecked();
  return komutlar_.calistir(QStringLiteral("EkdersHesapla"), [&] { h = EkDersHesabinaHazirla(durum().donem, istek); },
                            Komut::HataDavranisi::Uyari);
}

void Frm_EkdersGirisi::CMD_HESAPLA_Click() {
  // The order of the stores matters. Saving the day hours also renews the list row, then the row's
  // own edits are saved, and only then is the row read, so the calculation works with hours that
  // are in the database.
  GunlukSaatleriKaydet();
  const int r = SPR_PERSONEL->activeRow();
  if (r < 1) return;
  if (!PersonelSatiriniKaydet(r)) return;
  const PersonelSatiri p = satirOku(r);
  // A row not edited is calculated only while its number is still the listed person's.
  if (!kisiHalaListedeki(p)) return;
  std::optional<EkDersHesapHazirligi> h;
  if (!hesabaHazirla(h, {p.PersonelTuru})) return;
  mvx::ui::BusyCursor bekle;
  EkDersDonemBilgisi k = h->Kurulum;
  // The hours of the row are laid over the kinds of the fresh preparation by position. A kind for
  // which the row has no entry gets 0.
  for (std::size_t i = 0; i < k.Turler.size(); ++i) k.Turler[i].SaatToplami = i < p.Saatler.size() ? p.Saatler[i] : 0;
  EkDersSonucu s;
  if (!komutlar_.calistir(QStringLiteral("EkdersHesapla"), [&] { s = EkdersHesapla(durum().donem, *h, p.kisi(), k); },
                          Komut::HataDavranisi::Uyari))
    return;
  PersonelSatiri yeni = p;
  // The calculated hours are read from the database after the run, so the red mark in the row goes
  // only if the stored result really matches the total.
  yeni.HesaplananSaat = HesaplananSaatToplami(durum().BordroDb, kurulum_.Ay, p.No);
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  satirYaz(r, yeni);
  yukleniyor_ = y;
  // With the day frame open, its person and grid are renewed too, because the results panel still
  // shows the figures from before.
  if (yigin_->currentWidget() == FRA_EKDERS_SAATLERI) {
    gunKisisi_ = yeni;
    gunOnaylanan_ = -1;
    gunGridiniDoldur(yeni);
  }
  mvx::ui::info(KisiHesapMetni(SPR_PERSONEL->sheet().text(r, kAdSoyad), s), QStringLiteral("Bilgi"), this);
}

// Calculates the ticked persons in one run. The row numbers are kept beside the persons so that
// the calculated hours can be entered afterwards.
void Frm_EkdersGirisi::CMD_TUMU_HESAPLA_Click() {
  Sheet& s = SPR_PERSONEL->sheet();
  std::vector<PersonelSatiri> isaretli;
  std::vector<int> satirlar;
  for (int r = 1; r <= s.maxRows(); ++r) {
    if (!s.isTicked(r, kSec)) continue;
    isaretli.push_back(satirOku(r));
    satirlar.push_back(r);
  }
  std::set<int> turler;
  // Also fills turler with the personnel types that occur, so it has to run before hesabaHazirla,
  // which loads only what these types need.
  const std::vector<HesapKisisi> kisiler = HesapKisileri(isaretli, turler);
  std::optional<EkDersHesapHazirligi> h;
  if (!hesabaHazirla(h, turler)) return;
  mvx::ui::BusyCursor bekle;
  CalistirmaSonucu sonuc;
  if (!komutlar_.calistir(QStringLiteral("CMD_TUMU_HESAPLA_Click"),
                          [&] { sonuc = TumunuHesapla(durum().donem, *h, kisiler); }))
    return;
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  for (int r : satirlar) {
    PersonelSatiri p = satirOku(r);
    p.HesaplananSaat = HesaplananSaatToplami(durum().BordroDb, kurulum_.Ay, p.No);
    satirYaz(r, p);
  }
  yukleniyor_ = y;
  // If single persons failed, the same summary is shown as a warning, and the rows of the others
  // have been brought up to date all the same.
  if (sonuc.Hatalar.isEmpty())
    mvx::ui::info(CalistirmaSonucuMetni(sonuc), QStringLiteral("Bilgi"), this);
  else
    mvx::ui::warning(CalistirmaSonucuMetni(sonuc), QStringLiteral("UYARI"), this);
}

// For the ticked persons with day hours, adds the days up into the totals, stores them and
// calculates at once. Nothing happens if no one is ticked. The first pass gathers the personnel
// types, so that the preparation is made once for the whole run.
void Frm_EkdersGirisi::CMD_SAAT_TOPLAMI_Click() {
  Sheet& s = SPR_PERSONEL->sheet();
  std::optional<EkDersHesapHazirligi> h;
  std::set<int> turler;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.isTicked(r, kSec)) turler.insert(s.text(r, kTur).toInt());
  if (turler.empty() || !hesabaHazirla(h, turler)) return;
  // Held in an optional so that the busy cursor can be ended before the closing message; on an
  // early return it ends by itself.
  std::optional<mvx::ui::BusyCursor> bekle(std::in_place);
  const Database& db = durum().BordroDb;
  int yapilan = 0;
  for (int r = 1; r <= s.maxRows(); ++r) {
    if (!s.isTicked(r, kSec)) continue;
    SPR_PERSONEL->setActiveCell(r, kAdSoyad);
    aktifKisiAdi();
    PersonelSatiri p = satirOku(r);
    if (!GunlukSaatVarMi(db, kurulum_.Ay, p.No)) continue;  // hours entered as totals
    // A fresh copy for each person, so that no day hours are carried over from the one before.
    EkDersDonemBilgisi k = kurulum_;
    if (!komutlar_.calistir(QStringLiteral("CMD_SAAT_TOPLAMI"), [&] {
          // The three steps build on each other through k: the person's day hours are loaded,
          // stored again with their totals, and then calculated from. A failure ends the run at
          // this person, while those before him stay done.
          EKDERS_HESAPLARI_DOLDUR(db, k, p.No, 0);
          Module_EkDers::GunlukSaatleriKaydet(db, Numaralama::Kisinin(yukleme_, p.No), k, p);
          EkdersHesapla(durum().donem, *h, p.kisi(), k);
        }))
      return;
    p.Saatler.clear();
    p.ToplamSaat = 0;
    for (const EkDersTuru& t : k.Turler) {
      p.Saatler.push_back(t.SaatToplami);
      p.ToplamSaat += t.SaatToplami;
    }
    p.HesaplananSaat = HesaplananSaatToplami(db, kurulum_.Ay, p.No);
    const bool y = yukleniyor_;
    yukleniyor_ = true;
    satirYaz(r, p);
    yukleniyor_ = y;
    // Counts only persons really processed: of 5 ticked, with 2 entered as totals, the message
    // names 3.
    ++yapilan;
  }
  bekle.reset();
  mvx::ui::info(QStringLiteral("Günlük saatlerinden %1 personelin saat toplamları alındı ve ek ders hesapları yapıldı.")
                    .arg(yapilan),
                QStringLiteral("Bilgi"), this);
}

// Deletes the calculations of the ticked persons and, if the box is ticked, their hours as well;
// the question names the hours only in that case. Only Yes goes on, and No is the default.
void Frm_EkdersGirisi::CMD_EKDERS_IPTAL_ET_Click() {
  const bool saatler = CHK_EKDERS_SAATLERI_IPTAL->isChecked();
  const QString ikiSatir = QStringLiteral("\n\n");
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("İŞARETLİ PERSONELLERİN") + QStringLiteral("EK DERS HESAPLARI") + ikiSatir +
              (saatler ? QStringLiteral("VE EK DERS SAATLERİ") + ikiSatir : QString()) +
              QStringLiteral("İPTAL EDİLECEKTİR.") + ikiSatir + QStringLiteral("DEVAM EDİLSİN Mİ?") + ikiSatir;
  soru.title = QStringLiteral("DİKKAT");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNoCancel;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  if (!davranis_->requireWriteRight()) return;
  QList<qint32> kisiler;
  const Sheet& s = SPR_PERSONEL->sheet();
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.isTicked(r, kSec)) kisiler << qint32(s.text(r, kNo).toLongLong());
  IptalSonucu sonuc;
  if (!komutlar_.calistir(QStringLiteral("CMD_EKDERS_IPTAL_ET"),
                          [&] { sonuc = SonuclariIptalEt(durum().BordroDb, yukleme_, kurulum_.Ay, kisiler, saatler); }))
    return;
  // A cancellation can renumber persons, so the list and yukleme_ no longer fit and are loaded
  // again. With no one ticked there was nothing to delete and the list is left alone.
  if (!kisiler.isEmpty()) komutlar_.calistir(QStringLiteral("EkranHazirla"), [this] { EkranHazirla(); });
  const QString metin = QStringLiteral("Hesap İptal İşlemi Tamamlandı !\nSilinen Hesap Sayısı: %1").arg(sonuc.silinen);
  // Persons whose numbers had changed in the meantime were passed over; they are named in a
  // warning, so that the count alone does not suggest that all were handled.
  if (sonuc.gecilenler.isEmpty())
    mvx::ui::info(metin, QStringLiteral("Bilgi"), this);
  else
    mvx::ui::warning(metin + QStringLiteral("\n\nPersonel numaraları başka bir kullanıcının işlemiyle değiştiği için "
                                            "geçilenler:\n") +
                         sonuc.gecilenler.join(u'\n'),
                     QStringLiteral("UYARI"), this);
}

// ---- Lists and exit --------------------------------------------------------------------------------

void Frm_EkdersGirisi::listeAc(const QString& formAdi, const QString& acilanFormAdi, const QVariantMap& ozellikler) {
  // Opens another screen with this screen's rights, changed only in the name it is opened under.
  // If the day hours cannot be stored first, nothing is opened.
  if (!GunlukSaatleriKaydet()) return;
  EkranIstegi istek;
  istek.formAdi = formAdi;
  istek.ozellikler = ozellikler;
  istek.haklar = istek_.haklar;
  istek.haklar.acilanFormAdi = acilanFormAdi;
  istek.sahip = this;
  QWidget* ekran = nullptr;
  if (!komutlar_.calistir(formAdi, [&] { ekran = Ekranlar::Uret(istek); }, Komut::HataDavranisi::Uyari) || !ekran)
    return;
  if (auto* dialog = qobject_cast<QDialog*>(ekran)) {
    // Deletion on close is turned off because the dialog is deleted by hand two lines below. With
    // it on, closing would delete the dialog too and the pointer would be left hanging.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    mvx::ui::execModal(*dialog);
    delete dialog;
  } else {
    // A screen that is not a dialog stays open beside this one, so no code here waits for its end
    // and it has to delete itself when closed.
    ekran->setAttribute(Qt::WA_DeleteOnClose);
    Kabuk::AcikEkranEkle(ekran, formAdi, ozellikler, istek.haklar, this);  // follows the period
    ekran->show();
  }
}

void Frm_EkdersGirisi::closeEvent(QCloseEvent* event) {
  // Closing stores both kinds of pending edits, first the days and then the list row, which the
  // day store may have rewritten. If either is refused the window stays open, so the hours are not
  // lost unnoticed.
  if (yigin_->currentWidget() == FRA_EKDERS_SAATLERI && !GunlukSaatleriKaydet()) {
    event->ignore();
    return;
  }
  if (SPR_PERSONEL->activeRow() > 0 && !PersonelSatiriniKaydet(SPR_PERSONEL->activeRow())) {
    event->ignore();
    return;
  }
  EksikGunNedeniYaz(durum().ProgramYolu, CMB_EKSIK_GUN_NEDENI->currentIndex());
  QDialog::closeEvent(event);
  // The previous year's database is let go only when the window really closes. After a refused
  // close it is still needed for the December part.
  if (event->isAccepted()) gecenYil_.reset();
}
