#include "declarations/ekran/Frm_PersonelBilgileriSGK.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "common/Veritabani.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/IbanKutusu.h"
#include "common/ekran/ListeKutulari.h"
#include "common/SabitListeleri.h"
#include "declarations/SigortaliPersonel.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "engine/ClsGenelParametreler.h"
#include "personnel/PersonelArama.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/ekran/Form_Personel_Matrahlar.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/tanimlar/Tanimlar.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

namespace {

// How a box stands for its column.
enum class Tur { Metin, Tarih, Tutar, Rakam, ListeMetin, ListeKonum, Onay };

struct Alan {
  const char* ad;
  const char* etiket;
  const char* sutun;
  Tur tur;
};

// The page's boxes in the order of the record, tab by tab (the leaving date, the options, the
// occupation and pension look-ups and the extra-lesson box have rules of their own).
const Alan kBilgiAlanlari[] = {
    {"TXT_TCKIMLIK_NO", " T.C. Kimlik No", "Per_TcKimlikNo", Tur::Metin},
    {"TXT_ISE_GIRIS_TARIHI", " İşe Giriş Tarihi", "Per_Kurulusa_Ilk_Giris_Tarihi", Tur::Tarih},
    {"TXT_ISTEN_CIKIS_TARIHI", " İşten Çıkış Tarihi", nullptr, Tur::Tarih},
    {"TXT_AGI_COCUK_SAYISI", "AGİ Çocuk / Yardım Alan Çocuk Sayısı", "Per_CocukSayisi_18_Ustu", Tur::Rakam},
    {"CMB_BRANS", " Branşı", "Per_Brans", Tur::ListeMetin},
    {"CMB_OGRENIM_DURUMU", " Öğrenim Durumu", "Per_OgrenimDurumu", Tur::ListeMetin},
    {"CMB_UYRUGU", " Uyruğu", "Per_Uyruk", Tur::ListeKonum},
    {"CMB_MEDENI_HAL", " Medeni Hali", "Per_MedeniHal", Tur::ListeMetin},
    {"CMB_ES_DURUMU", " Eş Durumu", "Per_Es_Durumu", Tur::ListeKonum},
    {"CMB_SAKATLIK_DERECESI", " Sakatlık Derecesi", "Per_Sakatlik_Derece", Tur::ListeMetin},
    {"CMB_OZURLU_HUKUMLU", " Özürlü / Hükümlü", nullptr, Tur::ListeKonum},
    {"TXT_EK_VERGI_MATRAHI", " Ek Vergi Matrahı", "Per_EkMatrah_Plus", Tur::Tutar},
    {"TXT_ISKUR_MeslekKodu", " İşkur Meslek Kodu", "Per_ISKUR_MeslekKodu", Tur::Metin},
    {"TXT_BES_SIRKET_KODU", " BES Şirketi", "Per_BES_Sirketi", Tur::Rakam},
    {"TXT_BES_ORANI", " BES Kesinti Oranı", "Per_BireyselEmeklilikOrani", Tur::Tutar},
    {"TXT_BANKA_IBAN_NO1", " Banka No (IBAN) 1", "Per_Banka_Hesap_No", Tur::Metin},
    {"TXT_CEP_TELEFONU", " Cep Telefonu", "Per_Cep_Tel", Tur::Metin},
};
const Alan kNufusAlanlari[] = {
    {"TXT_NUFUS_CUZDAN_SERI_NO", " Seri No", "Per_Nufus_Seri_No", Tur::Metin},
    {"TXT_BABA_ADI", " Baba Adı", "Per_Baba_Adi", Tur::Metin},
    {"TXT_ANA_ADI", " Ana Adı", "Per_Ana_Adi", Tur::Metin},
    {"TXT_DOGUM_YERI", " Doğum Yeri", "Per_Dogum_Yeri", Tur::Metin},
    {"TXT_DOGUM_TARIHI", " Doğum Tarihi", "Per_Dogum_Tarihi", Tur::Tarih},
    {"CMB_DINI", " Dini", "Per_Din", Tur::ListeMetin},
    {"CMB_KAN_GRUBU", "Kan Grubu", "Per_Kan_Grup", Tur::ListeMetin},
    {"TXT_KIZLIK_SOYADI", " Kızlık Soyadı", "Per_Kizlik_Soyadi", Tur::Metin},
    {"CMB_NUFUS_ILI", " İli", "Per_Il", Tur::ListeMetin},
    {"CMB_NUFUS_ILCESI", " İlçe", "Per_Ilce", Tur::ListeMetin},
    {"TXT_NUFUS_MAHALLE_KOY", " Mahalle/Köy", "Per_Mahalle_Koy", Tur::Metin},
    {"TXT_NUFUS_CILT_NO", "Cilt No", "Per_Nufus_Cilt", Tur::Metin},
    {"TXT_NUFUS_AILE_SIRA_NO", "Aile Sıra No", "Per_Aile_Sira_No", Tur::Metin},
    {"TXT_NUFUS_SIRA_NO", "Sıra No", "Per_Nufus_Sira_No", Tur::Metin},
    {"TXT_NUFUS_VERILDIGI_YER", " Verildiği Yer", "Per_Verildigi_Nufus", Tur::Metin},
    {"TXT_NUFUS_VERILIS_NEDENI", " Veriliş Nedeni", "Per_Nufus_Verilis_Nedeni", Tur::Metin},
    {"TXT_NUFUS_VERILIS_TARIHI", " Veriliş Tarihi", "Per_Nufus_Verilis_tarih", Tur::Tarih},
    {"TXT_NUFUS_KAYIT_NO", " Kayıt No", "Per_Nufus_Kayit_No", Tur::Metin},
};
const Alan kIcraAlanlari[] = {
    {"TXT_ICRA_TOPLAM", " Toplam", "Per_Icra_Top", Tur::Tutar},
    {"TXT_ICRA_ODENEN", " Ödenen", "Per_Icra_Odenen", Tur::Tutar},
    {"TXT_ICRA_KESILECEK", " Kesilecek", "Per_Icra", Tur::Tutar},
    {"TXT_NAFAKA_KESINTISI", "Nafaka Kesintisi", "Per_Nafaka", Tur::Tutar},
    {"TXT_BIREYSEL_EMEKLILIK_INDIRIMI", " Ödenen Aidat Tutarı", "Per_Bireysel_Emeklilik", Tur::Tutar},
};
const Alan kOnaylar[] = {
    {"CHK_VAZIFE_HARP_MALULU", "Vazife/Harp Malülü", "Per_VazifeHarpMalulu", Tur::Onay},
    {"CHK_BASKA_KURUMDA_CALISIYOR", "BAŞKA KURUMDA ÇALIŞIYOR", "Per_BaskaKurumdaCalisiyor", Tur::Onay},
    {"CHK_RESMI_GOREVI_VAR", "RESMİ GÖREVİ VAR", "Per_ResmiGoreviVar", Tur::Onay},
};

template <class F>
void herAlan(F&& f) {
  for (const Alan& a : kBilgiAlanlari) f(a);
  for (const Alan& a : kNufusAlanlari) f(a);
  for (const Alan& a : kIcraAlanlari) f(a);
  for (const Alan& a : kOnaylar) f(a);
}

QString u8(const char* s) { return QString::fromUtf8(s); }

// The amount read as a floating number and written as the grids show it.
QString sayiTutarMetni(const Para& p) { return MGenel::FormatAmount2(p.toDouble()); }

QComboBox* liste(QWidget* k) { return static_cast<QComboBox*>(k); }

}  // namespace

Frm_PersonelBilgileriSGK::Frm_PersonelBilgileriSGK(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().AcilanFormAdi = kFormAdi;
  kur();
  {
    mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:FormuHazirla"), [&] { ListeleriDoldur(); }, this);
    const Donem& d = durum().donem;
    CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setChecked(d.GenelParametreler && d.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN);
  }
  PersonelListele();
  adSoyadIslemi_.clear();
  resize(1180, 640);
  genelmodule::CenterForm(this);
}

// ---- layout ---------------------------------------------------------------------------------

namespace {

// A labelled box of the field table into the grid layout, two to a row.
QWidget* kutuYap(QWidget* sahip, const Alan& a) {
  const QString ad = QString::fromLatin1(a.ad);
  QWidget* k = nullptr;
  switch (a.tur) {
    case Tur::Metin:
    case Tur::Rakam:
    case Tur::Tutar: {
      auto* e = new QLineEdit(sahip);
      if (genelmodule::KisiHesabiSutunu(QString::fromLatin1(a.sutun))) IbanKutusu::Hazirla(e);
      k = e;
      break;
    }
    case Tur::Tarih:
      k = new mvx::ui::MaskedDateEdit(sahip);
      break;
    case Tur::ListeMetin:
    case Tur::ListeKonum: {
      auto* c = new QComboBox(sahip);
      c->setMinimumContentsLength(12);
      c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      k = c;
      break;
    }
    case Tur::Onay:
      k = new QCheckBox(u8(a.etiket), sahip);
      break;
  }
  k->setObjectName(ad);
  return k;
}

}  // namespace

void Frm_PersonelBilgileriSGK::kur() {
  // The list.
  TabStrip1_ = new mvx::ui::LetterTabBar(this);
  TabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_ = new QCheckBox(QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), this);
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setObjectName(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"));
  SPR_PERSONEL_ = new GridView(this);
  SPR_PERSONEL_->setObjectName(QStringLiteral("SPR_PERSONEL"));
  {
    mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
    s.setMaxCols(6);
    s.setTexts(0, 1, {QStringLiteral("NO"), QStringLiteral("ADI VE SOYADI"), QStringLiteral("Per Adı"),
                      QStringLiteral("Per Soyadı"), QStringLiteral("T.C.Kimlik No"), QStringLiteral("Personel Durumu")});
    s.setFormat(CellRange::all(), CellFormat::staticText());
    s.setColWidth(1, 5);
    s.setColWidth(2, 26);
    s.setColHidden(3, true);
    s.setColHidden(4, true);
    s.setColHidden(5, true);
    s.setColHidden(6, true);
    SPR_PERSONEL_->setOperationMode(GridView::OperationMode::Row);
  }
  auto* sol = new QVBoxLayout;
  sol->addWidget(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_);
  sol->addWidget(SPR_PERSONEL_, 1);

  // The page.
  SSTab_AD_SOYAD_ = new QTabWidget(this);
  SSTab_AD_SOYAD_->setObjectName(QStringLiteral("SSTab_AD_SOYAD"));
  SSTab_PERSONEL_ = new QTabWidget(SSTab_AD_SOYAD_);
  SSTab_PERSONEL_->setObjectName(QStringLiteral("SSTab_PERSONEL"));
  SSTab_PERSONEL_->addTab(bilgiSekmesi(), QStringLiteral("PERSONEL BİLGİLERİ"));
  SSTab_PERSONEL_->addTab(nufusSekmesi(), QStringLiteral("NÜFUS BİLGİLERİ"));
  SSTab_AD_SOYAD_->addTab(SSTab_PERSONEL_, QString());

  // The commands.
  auto* yeni = mvx::ui::namedButton(this, QStringLiteral("CMD_YENI_KAYIT"), QStringLiteral("YENİ PERSONEL GİRİŞİ"));
  auto* adSoyad = mvx::ui::namedButton(this, QStringLiteral("CMD_ADSOYAD_DEGISTIR"), QStringLiteral("AD VE SOYAD DEĞİŞTİR"));
  CMD_PERSONELARAMA_ =
      mvx::ui::namedButton(this, QStringLiteral("CMD_PERSONELARAMA"), QStringLiteral("Geçmiş Yıllarda Personel Arama"));
  auto* icra = mvx::ui::namedButton(this, QStringLiteral("CMD_ICRA_NAFAKA"), QStringLiteral("İcra Ve Nafaka"));
  icra->setEnabled(Ekranlar::Kayitli(QStringLiteral("FrmIcraGirisi")));
  CMD_KAYIT_ = mvx::ui::namedButton(this, QStringLiteral("CMD_KAYIT"), QStringLiteral("KAYDET"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {yeni, adSoyad, CMD_PERSONELARAMA_, icra}) dugmeler->addWidget(b);
  dugmeler->addStretch(1);
  dugmeler->addWidget(CMD_KAYIT_);
  dugmeler->addWidget(cikis);

  auto* sag = new QVBoxLayout;
  sag->addWidget(SSTab_AD_SOYAD_, 1);
  sag->addLayout(dugmeler);
  auto* govde = new QHBoxLayout;
  govde->addLayout(sol, 2);
  govde->addLayout(sag, 5);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(TabStrip1_);
  ana->addLayout(govde, 1);

  // The name frame.
  FRA_AD_SOYAD_ = new QFrame(this);
  FRA_AD_SOYAD_->setObjectName(QStringLiteral("FRA_AD_SOYAD"));
  {
    auto* g = new QGridLayout(FRA_AD_SOYAD_);
    LBL_AD_SOYAD_ = new QLabel(FRA_AD_SOYAD_);
    LBL_AD_SOYAD_->setObjectName(QStringLiteral("LBL_AD_SOYAD"));
    TXT_YENI_AD_ = new QLineEdit(FRA_AD_SOYAD_);
    TXT_YENI_AD_->setObjectName(QStringLiteral("TXT_YENI_AD"));
    TXT_YENI_SOYAD_ = new QLineEdit(FRA_AD_SOYAD_);
    TXT_YENI_SOYAD_->setObjectName(QStringLiteral("TXT_YENI_SOYAD"));
    auto* kapat = mvx::ui::namedButton(FRA_AD_SOYAD_, QStringLiteral("CMD_KAPAT"), QStringLiteral("KAPAT"));
    g->addWidget(LBL_AD_SOYAD_, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Adı"), FRA_AD_SOYAD_), 1, 0);
    g->addWidget(TXT_YENI_AD_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Soyadı"), FRA_AD_SOYAD_), 2, 0);
    g->addWidget(TXT_YENI_SOYAD_, 2, 1);
    g->addWidget(kapat, 3, 1, Qt::AlignRight);
    FRA_AD_SOYAD_->resize(420, 150);
    connect(kapat, &QPushButton::clicked, this, [this] {
      FRA_AD_SOYAD_->hide();
      PersonelBilgileriGetir();
    });
  }
  mvx::ui::makePanel(FRA_AD_SOYAD_, QStringLiteral("AD VE SOYAD GİRİNİZ"), false);
  FRA_AD_SOYAD_->hide();

  // The search frame.
  FRA_ARAMA_ = new QFrame(this);
  FRA_ARAMA_->setObjectName(QStringLiteral("FRA_ARAMA"));
  {
    auto* d = new QVBoxLayout(FRA_ARAMA_);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("T.C. Kimlik No"), FRA_ARAMA_));
    TXT_ARANAN_TCKIMLIK_NO_ = new QLineEdit(FRA_ARAMA_);
    TXT_ARANAN_TCKIMLIK_NO_->setObjectName(QStringLiteral("TXT_ARANAN_TCKIMLIK_NO"));
    TXT_ARANAN_TCKIMLIK_NO_->setMaxLength(11);
    ust->addWidget(TXT_ARANAN_TCKIMLIK_NO_);
    auto* ara = mvx::ui::namedButton(FRA_ARAMA_, QStringLiteral("CMD_ARA"), QStringLiteral("ARA"));
    ust->addWidget(ara);
    ust->addStretch(1);
    d->addLayout(ust);
    SPR_ARAMA_ = new GridView(FRA_ARAMA_);
    SPR_ARAMA_->setObjectName(QStringLiteral("SPR_ARAMA"));
    mvx::grid::Sheet& s = SPR_ARAMA_->sheet();
    s.setMaxCols(7);
    s.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Çalıştığı Yılı"),
                      QStringLiteral("Personel Ad Soyad"), QStringLiteral("PERSONEL NO"), QStringLiteral("Per_ADİ"),
                      QStringLiteral("Per_Soyad")});
    s.setColHidden(6, true);
    s.setColHidden(7, true);
    s.setColWidth(2, 30);
    s.setColWidth(4, 24);
    SPR_ARAMA_->setOperationMode(GridView::OperationMode::Row);
    SPR_ARAMA_->setMinimumHeight(SPR_ARAMA_->fontMetrics().height() * 12);
    d->addWidget(SPR_ARAMA_, 1);
    auto* alt = new QHBoxLayout;
    auto* aktar = mvx::ui::namedButton(FRA_ARAMA_, QStringLiteral("CMD_AKTAR"), QStringLiteral("Personeli Aktar"));
    auto* kapat = mvx::ui::namedButton(FRA_ARAMA_, QStringLiteral("CMD_KAPAT1"), QStringLiteral("KAPAT"));
    alt->addStretch(1);
    alt->addWidget(aktar);
    alt->addWidget(kapat);
    d->addLayout(alt);
    FRA_ARAMA_->resize(760, 380);
    connect(ara, &QPushButton::clicked, this, [this] { Ara(); });
    connect(TXT_ARANAN_TCKIMLIK_NO_, &QLineEdit::returnPressed, this, [this] { Ara(); });
    connect(aktar, &QPushButton::clicked, this, [this] { Aktar(); });
    connect(kapat, &QPushButton::clicked, FRA_ARAMA_, &QWidget::hide);
  }
  mvx::ui::makePanel(FRA_ARAMA_, QStringLiteral("Geçmiş Yıllarda ve Kurumlarda Personel Arama"), false);
  FRA_ARAMA_->hide();

  // Behaviour.
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  // Closing offers to save as every other action of the screen does.
  davranis_->setSaveQuestion({kDegisiklikSorusu, QStringLiteral("DİKKAT"), Icon::Critical, Buttons::YesNoCancel, Answer::Yes});
  davranis_->setSaveHandler([this] { return PersonelBilgileriKaydet(); });
  for (QWidget* k : kutular_) davranis_->trackChanges(k);
  for (QRadioButton* r : {OPT_NORMAL_, OPT_EMEKLI_, OPT_ERKEK_, OPT_KADIN_}) davranis_->trackChanges(r);
  // What the list, the name and search frames hold is no data of the person.
  davranis_->setKeyMoves(TXT_ARANAN_TCKIMLIK_NO_, mvx::ui::KeyMoves::None);

  connect(TabStrip1_, &mvx::ui::LetterTabBar::letterChosen, this, [this] { PersonelListele(); });
  connect(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, &QCheckBox::clicked, this, [this] {
    if (!DegisiklikKontrol()) PersonelListele();
  });
  connect(SPR_PERSONEL_, &GridView::gotFocus, this, [this] {
    FRA_AD_SOYAD_->hide();
    DegisiklikKontrol();
  });
  connect(SPR_PERSONEL_, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool* iptal) {
    if (satirDegisiyor_ || newRow == row || newRow < 1) return;
    if (DegisiklikKontrol()) {
      *iptal = true;
      return;
    }
    QMetaObject::invokeMethod(this, [this] { PersonelBilgileriGetir(); }, Qt::QueuedConnection);
  });
  connect(SPR_PERSONEL_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row != 0 || col < 1) return;
    if (DegisiklikKontrol()) return;
    genelmodule::SortGrid(SPR_PERSONEL_->sheet(), col);
    PersonelBilgileriGetir();
  });
  connect(CMD_KAYIT_, &QPushButton::clicked, this, [this] { PersonelBilgileriKaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(yeni, &QPushButton::clicked, this, [this] { adSoyadIslemiBaslat(kYeniKayit); });
  connect(adSoyad, &QPushButton::clicked, this, [this] { adSoyadIslemiBaslat(kAdSoyadDegistir); });
  connect(CMD_PERSONELARAMA_, &QPushButton::clicked, this, [this] {
    if (!haklar_.yazma) {
      mvx::ui::showMessage({kKayitYetkisiYok, QStringLiteral("UYARI"), Icon::Warning}, this);
      return;
    }
    if (FRA_ARAMA_->isVisible()) {
      FRA_ARAMA_->hide();
      return;
    }
    mvx::ui::showPanel(FRA_ARAMA_, CMD_PERSONELARAMA_);
    TXT_ARANAN_TCKIMLIK_NO_->setFocus();
  });
  connect(icra, &QPushButton::clicked, this, [this] {
    if (DegisiklikKontrol() || aktifNo_ <= 0) return;
    EkranIstegi istek;
    istek.formAdi = QStringLiteral("FrmIcraGirisi");
    istek.haklar = haklar_;
    istek.haklar.acilanFormAdi = istek.formAdi;
    istek.sahip = this;
    istek.ozellikler.insert(QStringLiteral("Personel_No"), aktifNo_);
    istek.ozellikler.insert(QStringLiteral("Ay"), durum().AktifAy);
    istek.ozellikler.insert(QStringLiteral("Degerlerin_Aktarilacagi_Form"), QVariant::fromValue<QObject*>(this));
    QWidget* ekran = nullptr;
    if (!BildirgeKomutu::Calistir(istek.formAdi, [&] { ekran = Ekranlar::Uret(istek); }, this) || !ekran) return;
    if (auto* dialog = qobject_cast<QDialog*>(ekran)) {
      mvx::ui::execModal(*dialog);
      delete dialog;
    } else {
      delete ekran;
    }
  });
}

QWidget* Frm_PersonelBilgileriSGK::bilgiSekmesi() {
  auto* sayfa = new QWidget;
  auto* g = new QGridLayout(sayfa);
  int satir = 0, sutun = 0;
  auto yerlestir = [&](QWidget* etiketli, const QString& etiket) {
    auto* l = new QLabel(etiket, sayfa);
    l->setBuddy(etiketli);
    g->addWidget(l, satir, sutun * 2);
    g->addWidget(etiketli, satir, sutun * 2 + 1);
    if (++sutun == 2) {
      sutun = 0;
      ++satir;
    }
  };
  for (const Alan& a : kBilgiAlanlari) {
    QWidget* k = kutuYap(sayfa, a);
    kutular_.insert(k->objectName(), k);
    const QString ad = k->objectName();
    if (ad == u"TXT_ISKUR_MeslekKodu" || ad == u"TXT_BES_SIRKET_KODU") {
      // The code, its picker and its name side by side.
      auto* yan = new QWidget(sayfa);
      auto* h = new QHBoxLayout(yan);
      h->setContentsMargins(0, 0, 0, 0);
      k->setParent(yan);
      auto* kodKutusu = static_cast<QLineEdit*>(k);
      kodKutusu->setMaxLength(ad == u"TXT_BES_SIRKET_KODU" ? 4 : 10);
      // As wide as the longest code it takes, no wider.
      mvx::ui::fitWidthToCharacters(kodKutusu);
      kodKutusu->setMaximumWidth(kodKutusu->minimumWidth());
      auto* sec = mvx::ui::namedButton(yan, ad == u"TXT_BES_SIRKET_KODU" ? QStringLiteral("CMD_BES_SIRKET_KODU")
                                                                          : QStringLiteral("CMD_ISKUR_MeslekKodu"),
                                       QStringLiteral("..."));
      sec->setFixedWidth(sec->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
      auto* tanim = new QLineEdit(yan);
      tanim->setObjectName(ad == u"TXT_BES_SIRKET_KODU" ? QStringLiteral("TXT_BES_SIRKET_ADI")
                                                        : QStringLiteral("TXT_ISKUR_MeslekTanimi"));
      tanim->setReadOnly(true);
      tanim->setFocusPolicy(Qt::NoFocus);
      h->addWidget(k);
      h->addWidget(sec);
      h->addWidget(tanim, 1);
      yerlestir(yan, u8(a.etiket));
      const bool bes = ad == u"TXT_BES_SIRKET_KODU";
      auto* kod = static_cast<QLineEdit*>(k);
      // The name follows the code as it is typed.
      connect(kod, &QLineEdit::textChanged, this, [kod, tanim, bes](const QString& t) {
        const QString ad = bes ? Module_Ortak::BesSirketAdi(int(MGenel::NullToCurrency(t).toDouble()))
                               : Module_Ortak::IskurMeslekTanimi(t.trimmed());
        tanim->setText(ad);
        tanim->setToolTip(ad);
        kod->setToolTip(t);
      });
      connect(sec, &QPushButton::clicked, this, [this, kod, bes] {
        TanimSecimiKaydi secim;
        if (!Tanimlar::KodSec(this, bes ? QStringLiteral("BES_Sirketleri") : QStringLiteral("ISKUR_MeslekKodlari"), secim) ||
            secim.SecilenKod.trimmed().isEmpty())
          return;
        kod->setText(bes ? QString::number(int(MGenel::NullToCurrency(secim.SecilenKod).toDouble()))
                         : secim.SecilenKod.trimmed());
      });
      if (bes) {
        // The extra-lesson option beside the pension company, as the record has it.
        auto* agi = new QCheckBox(QStringLiteral("Ekderste AGI Düşme"), sayfa);
        agi->setObjectName(QStringLiteral("CHK_EKDERS_AGI_YOK"));
        kutular_.insert(agi->objectName(), agi);
      }
      continue;
    }
    if (ad == u"TXT_EK_VERGI_MATRAHI") {
      // The box and the person's tax-base form.
      auto* yan = new QWidget(sayfa);
      auto* h = new QHBoxLayout(yan);
      h->setContentsMargins(0, 0, 0, 0);
      k->setParent(yan);
      auto* matrah = mvx::ui::namedButton(yan, QStringLiteral("CMD_EK_VERGI_MATRAHI"), QStringLiteral("..."));
      matrah->setFixedWidth(matrah->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
      h->addWidget(k, 1);
      h->addWidget(matrah);
      yerlestir(yan, u8(a.etiket));
      continue;
    }
    yerlestir(k, u8(a.etiket));
  }
  // Only digits in the child count, digits and the comma in the pension rate; Enter moves on.
  static_cast<QLineEdit*>(kutular_.value(QStringLiteral("TXT_AGI_COCUK_SAYISI")))
      ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), sayfa));
  static_cast<QLineEdit*>(kutular_.value(QStringLiteral("TXT_BES_ORANI")))
      ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), sayfa));
  static_cast<QLineEdit*>(kutular_.value(QStringLiteral("TXT_TCKIMLIK_NO")))->setMaxLength(11);

  // Kind and sex.
  auto* durumKutusu = new QGroupBox(QStringLiteral("Personel Durumu"), sayfa);
  {
    auto* h = new QHBoxLayout(durumKutusu);
    OPT_NORMAL_ = new QRadioButton(QStringLiteral("Normal"), durumKutusu);
    OPT_NORMAL_->setObjectName(QStringLiteral("OPT_UCRETLI_2"));
    OPT_EMEKLI_ = new QRadioButton(QStringLiteral("Emekli"), durumKutusu);
    OPT_EMEKLI_->setObjectName(QStringLiteral("OPT_UCRETLI_3"));
    OPT_NORMAL_->setChecked(true);
    h->addWidget(OPT_NORMAL_);
    h->addWidget(OPT_EMEKLI_);
    h->addStretch(1);
  }
  auto* cinsKutusu = new QGroupBox(QStringLiteral("Cinsiyeti"), sayfa);
  {
    auto* h = new QHBoxLayout(cinsKutusu);
    OPT_ERKEK_ = new QRadioButton(QStringLiteral("Erkek"), cinsKutusu);
    OPT_ERKEK_->setObjectName(QStringLiteral("OPT_CINSIYET_0"));
    OPT_KADIN_ = new QRadioButton(QStringLiteral("Kadın"), cinsKutusu);
    OPT_KADIN_->setObjectName(QStringLiteral("OPT_CINSIYET_1"));
    OPT_ERKEK_->setChecked(true);
    h->addWidget(OPT_ERKEK_);
    h->addWidget(OPT_KADIN_);
    h->addStretch(1);
  }
  if (sutun != 0) ++satir;
  g->addWidget(durumKutusu, satir, 0, 1, 2);
  g->addWidget(cinsKutusu, satir++, 2, 1, 2);

  // The status boxes and the garnishment frame.
  auto* onaylar = new QHBoxLayout;
  onaylar->addWidget(kutular_.value(QStringLiteral("CHK_EKDERS_AGI_YOK")));
  for (const Alan& a : kOnaylar) {
    QWidget* k = kutuYap(sayfa, a);
    kutular_.insert(k->objectName(), k);
    onaylar->addWidget(k);
  }
  onaylar->addStretch(1);
  g->addLayout(onaylar, satir++, 0, 1, 4);
  auto* icra = new QGroupBox(QStringLiteral("İcra Kesintisi"), sayfa);
  {
    auto* ig = new QGridLayout(icra);
    int i = 0;
    for (const Alan& a : kIcraAlanlari) {
      QWidget* k = kutuYap(icra, a);
      kutular_.insert(k->objectName(), k);
      auto* l = new QLabel(u8(a.etiket), icra);
      l->setBuddy(k);
      ig->addWidget(l, i / 3, (i % 3) * 2);
      ig->addWidget(k, i / 3, (i % 3) * 2 + 1);
      ++i;
    }
  }
  g->addWidget(icra, satir++, 0, 1, 4);
  g->setRowStretch(satir, 1);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  auto* matrah = findChild<QPushButton*>(QStringLiteral("CMD_EK_VERGI_MATRAHI"));
  connect(matrah, &QPushButton::clicked, this, [this] {
    if (aktifNo_ <= 0) return;
    auto* kutu = static_cast<QLineEdit*>(kutular_.value(QStringLiteral("TXT_EK_VERGI_MATRAHI")));
    Form_Personel_Matrahlar f(haklar_, aktifNo_, nullptr, [this, kutu](const Para& p) {
      kutu->setText(sayiTutarMetni(p));
      gorunumuTazele({QStringLiteral("Per_EkMatrah_Plus")});
    }, this);
    mvx::ui::execModal(f);
  });
  return sayfa;
}

QWidget* Frm_PersonelBilgileriSGK::nufusSekmesi() {
  auto* sayfa = new QWidget;
  auto* g = new QGridLayout(sayfa);
  int i = 0;
  for (const Alan& a : kNufusAlanlari) {
    QWidget* k = kutuYap(sayfa, a);
    kutular_.insert(k->objectName(), k);
    auto* l = new QLabel(u8(a.etiket), sayfa);
    l->setBuddy(k);
    g->addWidget(l, i / 2, (i % 2) * 2);
    g->addWidget(k, i / 2, (i % 2) * 2 + 1);
    ++i;
  }
  g->setRowStretch(i / 2 + 1, 1);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  connect(liste(kutular_.value(QStringLiteral("CMB_NUFUS_ILI"))), &QComboBox::activated, this, [this] { IlceleriDoldur(); });
  return sayfa;
}

// ---- lists ----------------------------------------------------------------------------------

void Frm_PersonelBilgileriSGK::ListeleriDoldur() {
  auto doldur = [this](const char* ad, const QStringList& girisler, int secili) {
    QComboBox* c = liste(kutular_.value(QString::fromLatin1(ad)));
    c->clear();
    c->addItem(QString());
    c->addItems(girisler);
    c->setCurrentIndex(secili);
  };
  doldur("CMB_OGRENIM_DURUMU",
         {QStringLiteral("İlköğrenim"), QStringLiteral("Lise"), QStringLiteral("Yüksek Okul (2 yıllık)"),
          QStringLiteral("Yüksek Okul (3 yıllık)"), QStringLiteral("Yüksek Okul (4 yıllık)"),
          QStringLiteral("Yüksek Okul (5 yıllık)"), QStringLiteral("Yüksek Okul (6 yıllık)"),
          QStringLiteral("Lisans Üstü - Master"), QStringLiteral("Lisans Üstü - Doktora")},
         5);
  doldur("CMB_MEDENI_HAL",
         {QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Dul"), QStringLiteral("İndirimsiz"),
          QStringLiteral("Bekar(Boş)")},
         0);
  doldur("CMB_ES_DURUMU", Personel::EsDurumlari(), 0);
  doldur("CMB_SAKATLIK_DERECESI", {QStringLiteral("1. Derece"), QStringLiteral("2. Derece"), QStringLiteral("3. Derece")}, 0);
  doldur("CMB_OZURLU_HUKUMLU", {QStringLiteral("Engelli Çalışan"), QStringLiteral("Eski Hükümlü")}, 0);
  doldur("CMB_KAN_GRUBU",
         {QStringLiteral("A(Rh+)"), QStringLiteral("A(Rh-)"), QStringLiteral("B(Rh+)"), QStringLiteral("B(Rh-)"),
          QStringLiteral("AB(R+)"), QStringLiteral("AB(R-)"), QStringLiteral("0(Rh+)"), QStringLiteral("0(Rh-)")},
         0);
  doldur("CMB_DINI", {QStringLiteral("İslam"), QStringLiteral("Hristiyan"), QStringLiteral("Musevi"), QStringLiteral("Diğer")},
         1);
  Module_Ortak::UyrukListesiDoldur(liste(kutular_.value(QStringLiteral("CMB_UYRUGU"))));
  const mvx::db::Database& sabit = durum().SabitDb;
  QStringList branslar, iller;
  for (const QString& b : SabitListeleri::TanimAciklamalari(sabit, QStringLiteral("Branş")))
    branslar << b.leftJustified(20, u' ', true);
  doldur("CMB_BRANS", branslar, 0);
  for (const SabitListeleri::Il& il : SabitListeleri::Iller(sabit)) iller << il.adi.leftJustified(15, u' ', true);
  doldur("CMB_NUFUS_ILI", iller, 0);
  doldur("CMB_NUFUS_ILCESI", {}, 0);
}

void Frm_PersonelBilgileriSGK::IlceleriDoldur() {
  const QString il = liste(kutular_.value(QStringLiteral("CMB_NUFUS_ILI")))->currentText().trimmed();
  if (il.isEmpty()) return;
  QComboBox* ilce = liste(kutular_.value(QStringLiteral("CMB_NUFUS_ILCESI")));
  ilce->clear();
  ilce->addItem(QString());
  BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:IlceleriDoldur"), [&] {
    ilce->addItems(SabitListeleri::Ilceler(durum().SabitDb, il));
  }, this);
}

// ---- the list -------------------------------------------------------------------------------

void Frm_PersonelBilgileriSGK::listeSatiriYaz(int satir, int no, const QString& ad, const QString& soyad,
                                              const QString& tc, int ucretli) {
  SPR_PERSONEL_->sheet().setTexts(
      satir, 1, {QString::number(no), ad + u' ' + soyad, ad, soyad, tc, QString::number(ucretli)});
}

void Frm_PersonelBilgileriSGK::PersonelListele() {
  QList<SigortaliPersonel::ListeSatiri> l;
  const bool tamam = BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:PersonelListele"), [&] {
    mvx::ui::BusyCursor kum;
    l = SigortaliPersonel::PersonelListele(durum().donem, TabStrip1_->currentLetter(),
                                           CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->isChecked());
  }, this);
  mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  satirDegisiyor_ = true;
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(int(l.size()));
    for (int i = 0; i < l.size(); ++i) listeSatiriYaz(i + 1, l[i].no, l[i].ad, l[i].soyad, l[i].tcKimlikNo, l[i].ucretli);
  }
  if (s.maxRows() >= 1) SPR_PERSONEL_->setActiveCell(1, 1);
  satirDegisiyor_ = false;
  if (!tamam) {
    yukluKisi_ = false;
    CMD_KAYIT_->setEnabled(false);
    return;
  }
  PersonelBilgileriGetir();
}

void Frm_PersonelBilgileriSGK::SatirDegisti(int satir) {
  satirDegisiyor_ = true;
  if (satir >= 1 && satir <= SPR_PERSONEL_->sheet().maxRows()) SPR_PERSONEL_->setActiveCell(satir, 1);
  satirDegisiyor_ = false;
  PersonelBilgileriGetir();
}

// ---- load -----------------------------------------------------------------------------------

void Frm_PersonelBilgileriSGK::PersonelBilgileriGetir() {
  const mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  const int r = SPR_PERSONEL_->activeRow();
  sonSatir_ = r;
  adSoyadIslemi_.clear();
  if (r < 1 || r > s.maxRows()) {
    // No person: nothing to save until a new one is entered.
    aktifNo_ = 0;
    aktifAd_.clear();
    aktifSoyad_.clear();
    yukluKisi_ = false;
    SSTab_AD_SOYAD_->setTabText(0, QString());
    CMD_KAYIT_->setEnabled(false);
    davranis_->setChanged(false);
    return;
  }
  aktifNo_ = int(s.number(r, 1));
  aktifAd_ = s.text(r, 3).trimmed();
  aktifSoyad_ = s.text(r, 4).trimmed();
  SSTab_AD_SOYAD_->setTabText(0, QStringLiteral("%1 - %2 %3").arg(aktifNo_).arg(aktifAd_, aktifSoyad_));
  std::optional<Personel::PersonelGenel> k;
  QVariantList gorunum;
  const bool tamam = BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:PersonelBilgileriGetir"), [&] {
    mvx::ui::BusyCursor kum;
    k = Personel::PersonelOku(durum().BordroDb, aktifNo_, durum().AktifAy);
    gorunum = SigortaliPersonel::Gorunum(durum().BordroDb, aktifNo_, durum().AktifAy);
  }, this);
  // A page that could not be read is not saved over the row.
  yukluKisi_ = tamam;
  CMD_KAYIT_->setEnabled(tamam);
  if (!tamam) return;
  yuklenen_ = gorunum;
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  if (k) {
    const auto& bag = Personel::PersonelBaglantisi();
    // The province first: its districts are listed before the district is chosen.
    KayitliListe::MetinSec(liste(kutular_.value(QStringLiteral("CMB_NUFUS_ILI"))), k->Per_Il);
    IlceleriDoldur();
    herAlan([&](const Alan& a) {
      if (!a.sutun) return;
      QWidget* kontrol = kutular_.value(QString::fromLatin1(a.ad));
      const auto* alan = bag.find(QString::fromLatin1(a.sutun));
      if (!kontrol || !alan) return;
      const QVariant v = bag.value(*k, *alan);
      switch (a.tur) {
        case Tur::Metin:
          static_cast<QLineEdit*>(kontrol)->setText(MGenel::NullToTrimmedString(v));
          break;
        case Tur::Rakam:
          static_cast<QLineEdit*>(kontrol)->setText(QString::number(MGenel::NullToCurrency(v).toLongBankers()));
          break;
        case Tur::Tutar:
          static_cast<QLineEdit*>(kontrol)->setText(sayiTutarMetni(MGenel::NullToCurrency(v)));
          break;
        case Tur::Tarih: {
          auto* t = static_cast<mvx::ui::MaskedDateEdit*>(kontrol);
          if (v.toDate().isValid()) t->setDate(v.toDate());
          else t->clearDate();
          break;
        }
        case Tur::ListeMetin:
          KayitliListe::MetinSec(liste(kontrol), v.toString());
          break;
        case Tur::ListeKonum:
          KayitliListe::KonumSec(liste(kontrol), v.toInt());
          break;
        case Tur::Onay:
          static_cast<QCheckBox*>(kontrol)->setChecked(MGenel::NullToBoolean(v));
          break;
      }
    });
    auto* cikis = static_cast<mvx::ui::MaskedDateEdit*>(kutular_.value(QStringLiteral("TXT_ISTEN_CIKIS_TARIHI")));
    if (k->Per_Islem_Tarihi.isValid()) cikis->setDate(k->Per_Islem_Tarihi);
    else cikis->clearDate();
    if (k->Per_Ucretli == 2) OPT_NORMAL_->setChecked(true);
    if (k->Per_Ucretli == 3) OPT_EMEKLI_->setChecked(true);
    (k->Per_Nufus_Cinsiyet.trimmed().left(1).toUpper() == u"E" ? OPT_ERKEK_ : OPT_KADIN_)->setChecked(true);
    static_cast<QCheckBox*>(kutular_.value(QStringLiteral("CHK_EKDERS_AGI_YOK")))
        ->setChecked(Personel::AyarEkdersAgi(k->Per_AYAR));
  }
  yuklenenCikis_ = static_cast<mvx::ui::MaskedDateEdit*>(kutular_.value(QStringLiteral("TXT_ISTEN_CIKIS_TARIHI")))->text();
  davranis_->setChanged(false);
}

// ---- save -----------------------------------------------------------------------------------

bool Frm_PersonelBilgileriSGK::PersonelBilgileriKaydet() {
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, QStringLiteral("UYARI"), Icon::Warning}, this);
    return false;
  }
  const QString islem = adSoyadIslemi_;
  if (islem.isEmpty() && !yukluKisi_) return false;
  QString ad = aktifAd_, soyad = aktifSoyad_;
  if (!islem.isEmpty()) {
    ad = TXT_YENI_AD_->text().trimmed();
    soyad = TXT_YENI_SOYAD_->text().trimmed();
    if (ad.isEmpty() || soyad.isEmpty()) {
      mvx::ui::showMessage({Personel::kAdSoyadBos, QStringLiteral("Uyarı"), Icon::Information}, this);
      TXT_YENI_AD_->setFocus();
      return false;
    }
  }

  // The page as a record.
  SigortaliPersonel::Sayfa sayfa;
  Personel::PersonelGenel& k = sayfa.kayit;
  const auto& bag = Personel::PersonelBaglantisi();
  herAlan([&](const Alan& a) {
    if (!a.sutun) return;
    QWidget* kontrol = kutular_.value(QString::fromLatin1(a.ad));
    const auto* alan = bag.find(QString::fromLatin1(a.sutun));
    if (!kontrol || !alan) return;
    QVariant v;
    switch (a.tur) {
      case Tur::Metin:
        v = static_cast<QLineEdit*>(kontrol)->text().trimmed();
        break;
      case Tur::Rakam:
      case Tur::Tutar:
        v = QVariant::fromValue(MGenel::NullToCurrency(static_cast<QLineEdit*>(kontrol)->text()));
        break;
      case Tur::Tarih: {
        const std::optional<QDate> t = static_cast<mvx::ui::MaskedDateEdit*>(kontrol)->date();
        v = t ? QVariant(*t) : QVariant();
        break;
      }
      case Tur::ListeMetin:
        v = liste(kontrol)->currentIndex() > 0 ? liste(kontrol)->currentText().trimmed() : QString();
        break;
      case Tur::ListeKonum:
        v = KayitliListe::Konum(liste(kontrol));
        break;
      case Tur::Onay:
        v = static_cast<QCheckBox*>(kontrol)->isChecked() ? 1 : 0;
        break;
    }
    bag.assign(k, *alan, v);
  });
  k.Per_Ad = ad;
  k.Per_Soyad = soyad;
  k.Per_Ucretli = OPT_NORMAL_->isChecked() ? 2 : 3;
  k.Per_Nufus_Cinsiyet = OPT_ERKEK_->isChecked() ? Personel::kErkek : Personel::kKadin;
  auto* cikis = static_cast<mvx::ui::MaskedDateEdit*>(kutular_.value(QStringLiteral("TXT_ISTEN_CIKIS_TARIHI")));
  k.Per_Islem_Tarihi = cikis->date().value_or(QDate());
  sayfa.cikisTarihiDegisti = islem == kYeniKayit ? k.Per_Islem_Tarihi.isValid() : cikis->text() != yuklenenCikis_;
  sayfa.ekdersAgiYok = static_cast<QCheckBox*>(kutular_.value(QStringLiteral("CHK_EKDERS_AGI_YOK")))->isChecked();

  const mvx::db::Database& db = durum().BordroDb;
  SigortaliPersonel::KayitSonucu sonuc;
  const bool tamam = BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:PersonelBilgileriKaydet"), [&] {
    mvx::ui::BusyCursor kum;
    if (islem == kAdSoyadDegistir) {
      // Every month, the promotion plan and the person's own health-card row; the page then
      // compares against the names the rename stored.
      Personel::AdSoyadDegistir(db, aktifNo_, aktifAd_, aktifSoyad_, ad, soyad);
      aktifAd_ = ad;
      aktifSoyad_ = soyad;
      if (yuklenen_.size() >= 2) {
        yuklenen_[0] = ad;
        yuklenen_[1] = soyad;
      }
    }
    sonuc = SigortaliPersonel::Kaydet(durum().donem, aktifNo_,
                                      islem == kYeniKayit ? SigortaliPersonel::YeniMi::Evet : SigortaliPersonel::YeniMi::Hayir,
                                      sayfa, islem == kYeniKayit ? QVariantList() : yuklenen_, Cakisma::EkranSorusu(this));
  }, this);
  if (tamam && sonuc.durum == Cakisma::Sonuc::Yazilmadi) {
    // The person's row of the month is gone or his number is now another person's: nothing was
    // written. What was typed stays on the page unless the list is read anew.
    if (Cakisma::SatirYokSorusu(this, db, SigortaliPersonel::YuklenenKisi(aktifNo_, durum().AktifAy, yuklenen_),
                                QStringLiteral("Personel listesi"), aktifAd_ + u' ' + aktifSoyad_)) {
      davranis_->setChanged(false);
      PersonelListele();
    }
    return false;
  }
  const int no = sonuc.no;
  if (!tamam || no == 0) return false;

  mvx::grid::Sheet& s = SPR_PERSONEL_->sheet();
  int satir = SPR_PERSONEL_->activeRow();
  if (islem == kYeniKayit) {
    s.setMaxRows(s.maxRows() + 1);
    satir = s.maxRows();
  }
  if (satir >= 1) listeSatiriYaz(satir, no, ad, soyad, k.Per_TcKimlikNo, k.Per_Ucretli);
  FRA_AD_SOYAD_->hide();
  SatirDegisti(satir);
  return true;
}

bool Frm_PersonelBilgileriSGK::DegisiklikKontrol() {
  if (!davranis_->isChanged()) return false;
  const Answer cevap = mvx::ui::showMessage(
      {kDegisiklikSorusu, QStringLiteral("DİKKAT"), Icon::Critical, Buttons::YesNoCancel, Answer::Yes}, this);
  if (cevap == Answer::Cancel) {
    satirDegisiyor_ = true;
    if (sonSatir_ >= 1) SPR_PERSONEL_->setActiveCell(sonSatir_, 1);
    satirDegisiyor_ = false;
    return true;
  }
  if (cevap == Answer::Yes && !PersonelBilgileriKaydet()) {
    // Nothing typed is lost when the save was refused or failed.
    satirDegisiyor_ = true;
    if (sonSatir_ >= 1) SPR_PERSONEL_->setActiveCell(sonSatir_, 1);
    satirDegisiyor_ = false;
    return true;
  }
  FRA_AD_SOYAD_->hide();
  SatirDegisti(sonSatir_);
  return false;
}

void Frm_PersonelBilgileriSGK::AlanlariTemizle() {
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  for (const Alan& a : kBilgiAlanlari) {
    QWidget* k = kutular_.value(QString::fromLatin1(a.ad));
    if (a.tur == Tur::Tarih) static_cast<mvx::ui::MaskedDateEdit*>(k)->clearDate();
    else if (a.tur == Tur::ListeMetin || (a.tur == Tur::ListeKonum && k->objectName() != u"CMB_OZURLU_HUKUMLU"))
      KayitliListe::MetinSec(liste(k), QString());
    else if (auto* t = qobject_cast<QLineEdit*>(k)) t->clear();
  }
  for (const Alan& a : kNufusAlanlari) {
    QWidget* k = kutular_.value(QString::fromLatin1(a.ad));
    if (a.tur == Tur::Tarih) static_cast<mvx::ui::MaskedDateEdit*>(k)->clearDate();
    else if (a.tur == Tur::ListeMetin) KayitliListe::MetinSec(liste(k), QString());
    else if (auto* t = qobject_cast<QLineEdit*>(k)) t->clear();
  }
  static_cast<QLineEdit*>(kutular_.value(QStringLiteral("TXT_BIREYSEL_EMEKLILIK_INDIRIMI")))->clear();
  static_cast<QLineEdit*>(kutular_.value(QStringLiteral("TXT_BES_ORANI")))->setText(QStringLiteral("0"));
  liste(kutular_.value(QStringLiteral("CMB_DINI")))->setCurrentIndex(1);
  static_cast<QCheckBox*>(kutular_.value(QStringLiteral("CHK_EKDERS_AGI_YOK")))->setChecked(false);
  for (const Alan& a : kOnaylar) static_cast<QCheckBox*>(kutular_.value(QString::fromLatin1(a.ad)))->setChecked(false);
  davranis_->setChanged(false);
}

void Frm_PersonelBilgileriSGK::adSoyadIslemiBaslat(const QString& islem) {
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, QStringLiteral("UYARI"), Icon::Warning}, this);
    return;
  }
  if (DegisiklikKontrol()) return;
  if (islem == kAdSoyadDegistir && !yukluKisi_) return;
  adSoyadIslemi_ = islem;
  if (islem == kYeniKayit) {
    TXT_YENI_AD_->clear();
    TXT_YENI_SOYAD_->clear();
    AlanlariTemizle();
  } else {
    TXT_YENI_AD_->setText(aktifAd_);
    TXT_YENI_SOYAD_->setText(aktifSoyad_);
  }
  LBL_AD_SOYAD_->setText(islem);
  CMD_KAYIT_->setEnabled(true);
  mvx::ui::showPanel(FRA_AD_SOYAD_, SSTab_AD_SOYAD_);
  TXT_YENI_AD_->setFocus();
}

// ---- search in other databases --------------------------------------------------------------

void Frm_PersonelBilgileriSGK::Ara() {
  mvx::grid::Sheet& s = SPR_ARAMA_->sheet();
  s.setMaxRows(0);
  const QString tc = TXT_ARANAN_TCKIMLIK_NO_->text().trimmed();
  if (!Personel::TcKimlikNoGecerli(tc)) {
    mvx::ui::showMessage({Personel::kTcKimlikHatali, QStringLiteral("Uyarı"), Icon::Warning}, this);
    TXT_ARANAN_TCKIMLIK_NO_->setFocus();
    return;
  }
  Personel::AramaSonucu sonuc;
  if (!BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:CMD_ARA_Click"), [&] {
        mvx::ui::BusyCursor kum;
        sonuc = Personel::TcKimlikNoAra(durum().donem, tc);
      }, this))
    return;
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(int(sonuc.satirlar.size()));
    for (int i = 0; i < sonuc.satirlar.size(); ++i) {
      const Personel::AramaSatiri& a = sonuc.satirlar.at(i);
      s.setTexts(i + 1, 1, {QString::number(a.kurumNo), a.kurumAdi, QString::number(a.yil), a.adSoyad(),
                            QString::number(a.siraNo), a.ad, a.soyad});
    }
    s.setLocked(CellRange::all(), true);
  }
  if (s.maxRows() >= 1) SPR_ARAMA_->setActiveCell(1, 1);
  if (!sonuc.okunamayanlar.isEmpty())
    mvx::ui::showMessage({QStringLiteral("Şu veritabanları okunamadığı için aramaya katılmadı:\n") +
                              sonuc.okunamayanlar.join(u'\n'),
                          QStringLiteral("Uyarı"), Icon::Warning},
                         this);
}

void Frm_PersonelBilgileriSGK::Aktar() {
  if (mvx::ui::showMessage({kAktarmaSorusu, QStringLiteral("DİKKAT"), Icon::Critical, Buttons::YesNoCancel, Answer::Yes},
                           this) != Answer::Yes)
    return;
  const mvx::grid::Sheet& s = SPR_ARAMA_->sheet();
  const int r = SPR_ARAMA_->activeRow();
  const QString tc = TXT_ARANAN_TCKIMLIK_NO_->text().trimmed();
  std::optional<Personel::KopyaSonucu> sonuc;
  if (r >= 1 && r <= s.maxRows()) {
    Personel::AramaSatiri a;
    a.kurumNo = int(s.number(r, 1));
    a.kurumAdi = s.text(r, 2);
    a.yil = int(s.number(r, 3));
    a.siraNo = int(s.number(r, 5));
    a.ad = s.text(r, 6).trimmed();
    a.soyad = s.text(r, 7).trimmed();
    QStringList ayni;
    bool devam = BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:CMD_AKTAR_Click"), [&] {
      ayni = SigortaliPersonel::AyniKimlikNoluKisiler(durum().donem, tc);
    }, this);
    // A second copy of a person already in the month would pay him twice.
    if (devam && !ayni.isEmpty())
      devam = mvx::ui::showMessage({QStringLiteral("Bu T.C. Kimlik Numarası ile bu ayda kayıtlı personel var:\r\n%1\r\n\r\n"
                                                   "Yine de yeni personel olarak aktarılsın mı?")
                                        .arg(ayni.join(QStringLiteral("\r\n"))),
                                    QStringLiteral("DİKKAT"), Icon::Question, Buttons::YesNo, Answer::No},
                                   this) == Answer::Yes;
    if (devam)
      BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:CMD_AKTAR_Click"), [&] {
        mvx::ui::BusyCursor kum;
        sonuc = SigortaliPersonel::Kopyala(durum().donem, a, tc);
      }, this);
  }
  mvx::grid::Sheet& p = SPR_PERSONEL_->sheet();
  if (sonuc) {
    int ucretli = 3;
    BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:CMD_AKTAR_Click"), [&] {
      if (const auto k = Personel::PersonelOku(durum().BordroDb, sonuc->siraNo, durum().AktifAy)) ucretli = k->Per_Ucretli;
    }, this);
    p.setMaxRows(p.maxRows() + 1);
    listeSatiriYaz(p.maxRows(), sonuc->siraNo, sonuc->ad.trimmed(), sonuc->soyad.trimmed(), tc, ucretli);
  }
  FRA_AD_SOYAD_->hide();
  davranis_->setChanged(false);
  adSoyadIslemi_.clear();
  SatirDegisti(p.maxRows());
}

// ---- garnishment -------------------------------------------------------------------

void Frm_PersonelBilgileriSGK::IcraDegerleriniAl(double nafaka, double icra, double toplam, double odenen) {
  auto yaz = [this](const char* ad, double v) {
    static_cast<QLineEdit*>(kutular_.value(QString::fromLatin1(ad)))->setText(sayiTutarMetni(Para::fromDoubleBankers(v)));
  };
  yaz("TXT_NAFAKA_KESINTISI", nafaka);
  yaz("TXT_ICRA_TOPLAM", toplam);
  yaz("TXT_ICRA_ODENEN", odenen);
  yaz("TXT_ICRA_KESILECEK", icra);
  gorunumuTazele({QStringLiteral("Per_Nafaka"), QStringLiteral("Per_Icra_Top"), QStringLiteral("Per_Icra_Odenen"),
                  QStringLiteral("Per_Icra")});
}

void Frm_PersonelBilgileriSGK::gorunumuTazele(const QStringList& sutunlar) {
  // The other screen stored these columns itself: the page's next save compares against them.
  BildirgeKomutu::Calistir(QStringLiteral("Frm_PersonelBilgileriSGK:PersonelBilgileriGetir"), [&] {
    const QVariantList simdi = SigortaliPersonel::Gorunum(durum().BordroDb, aktifNo_, durum().AktifAy);
    if (simdi.size() != yuklenen_.size()) return;
    for (const QString& c : sutunlar)
      if (const qsizetype i = SigortaliPersonel::SayfaSutunlari().indexOf(c); i >= 0) yuklenen_[i] = simdi[i];
  }, this);
}
