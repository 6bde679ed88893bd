/*
 * Lets the officer choose persons, pay sources and a bank, and turns the choice into a preview, a
 * bank file, a workbook or e-mail attachments. secenekleriOku() copies the widgets into the
 * options of liste_, BilgiHazirla() computes the rows there, and the reports and file writers read
 * them from liste_. A start with rows prepared by the caller skips that computation. The
 * constructor builds the controls before it loads the data, and yukleniyor_ holds back refills
 * until the load is over. The work file paths in yollar_ follow the chosen bank.
 */
#include "bank/ekran/frmBankaListesi.h"
#include "common/KurumKimligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bank/ArBankListDetay.h"
#include "bank/ArBankaListesi.h"
#include "bank/ArBankaOzelListeleri.h"
#include "bank/BankaEpostaDosyalari.h"
#include "bank/BankaTablolari.h"
#include "bank/DisketOnBilgileri.h"
#include "bank/DisketYazici.h"
#include "bank/ekran/BankaDosyasi.h"
#include "bank/ekran/BankaKancalari.h"
#include "common/durum/Durum.h"
#include "common/Dosyalar.h"
#include "common/ekran/AyaBagli.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/GridGorunumu.h"
#include "common/ekran/ListeFormu.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/KesintiSabitleri.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/FileSystem.h"
#include "platform/message/MessageService.h"
#include "platform/report/Export.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "reporting/ArDigerListelerBos.h"
#include "shell/GeciciKlasor.h"
#include "platform/ui/NamedButton.h"

using namespace Banka;
using mvx::grid::Sheet;

namespace {

// One name serves as the object name, as the open form in durum() and as the name the approvals
// are loaded under, so a change reaches all three.
const QString& kFormAdi = frmBankaListesi::kListeAdi;

QCheckBox* onay(const QString& ad, const QString& yazi, QWidget* sahip) {
  auto* c = new QCheckBox(yazi, sahip);
  c->setObjectName(ad);
  return c;
}

QRadioButton* secenek(const QString& ad, const QString& yazi, QWidget* sahip) {
  auto* r = new QRadioButton(yazi, sahip);
  r->setObjectName(ad);
  return r;
}

QGroupBox* cerceve(const QString& ad, const QString& baslik, QWidget* sahip) {
  auto* g = new QGroupBox(baslik, sahip);
  g->setObjectName(ad);
  return g;
}

// The picture of a bank button: the bank's short name on its colour.
QIcon bankaResmi(const QString& yazi, const QColor& renk) {
  // The size equals the icon size set on the bank buttons, so the picture is not scaled down to
  // fit.
  QPixmap p(88, 28);
  p.fill(Qt::transparent);
  QPainter boya(&p);
  boya.setRenderHint(QPainter::Antialiasing);
  boya.setBrush(renk);
  boya.setPen(renk.darker(130));
  // The half-pixel inset puts the middle of the one-pixel outline on pixel centres: it runs from
  // 0.5 to 0.5 + 87 = 87.5 within a width of 88, so no edge is cut off.
  boya.drawRoundedRect(QRectF(0.5, 0.5, 87, 27), 5, 5);
  QFont f = boya.font();
  f.setBold(true);
  f.setPixelSize(12);
  boya.setFont(f);
  boya.setPen(Qt::white);
  boya.drawText(p.rect(), Qt::AlignCenter, yazi);
  return QIcon(p);
}

// The number is read back out of the item's text, so the list must hold texts that FarkAyiNo()
// understands. The result is in list order, not in the order of the clicks, and is empty when
// nothing is selected.
QList<int> seciliFarklar(const QListWidget& l) {
  QList<int> n;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->isSelected()) n << genelmodule::FarkAyiNo(l.item(i)->text());
  return n;
}

// As with the differences, the item text is the only carrier of the choice: ogedenOku() rebuilds
// the deduction from it.
QList<OzelKesintiSecimi> seciliKesintiler(const QListWidget& l) {
  QList<OzelKesintiSecimi> k;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->isSelected()) k << OzelKesintiSecimi::ogedenOku(l.item(i)->text());
  return k;
}

}  // namespace

// The controls must exist before yukle() fills them. yukleniyor_ is cleared last: until then
// personelDoldur() returns at once and changeEvent() leaves the focus alone, so the signals raised
// by the load cause no extra fills.
frmBankaListesi::frmBankaListesi(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  // The persons, pay sources and caption of the working month: a month change opens it anew.
  Kabuk::AyaBagli(this);
  durum().AcilanFormAdi = kFormAdi;
  kontrolleriKur();
  komutlar_.calistir(QStringLiteral("Form_Load"), [this] { yukle(); });
  yukleniyor_ = false;
}

frmBankaListesi::~frmBankaListesi() = default;

// Defaults are set before the signals are connected further down, so ticking a box or filling the
// person kinds here runs no handler. The object names matter too: the bank buttons are found again
// by name when their clicks are connected.
void frmBankaListesi::kontrolleriKur() {
  auto* ana = new QHBoxLayout(this);

  // ---- left: the persons ----
  auto* sol = new QVBoxLayout;
  fraIslemAyi_ = cerceve(QStringLiteral("Frame_Islem_Ayi"), QString(), this);
  {
    auto* d = new QHBoxLayout(fraIslemAyi_);
    // Position gives the meaning: 0 is the previous month, 1 the working month, 2 both together.
    // The first two get their texts in yukle(), which also shows the frame when the month is
    // split. Otherwise the third stays chosen in the hidden frame and no part is left out.
    for (int i = 0; i < 3; ++i) {
      optIslemAyi_[size_t(i)] = secenek(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i), QString(), fraIslemAyi_);
      d->addWidget(optIslemAyi_[size_t(i)]);
    }
    optIslemAyi_[2]->setText(QStringLiteral("TÜMÜ"));
    optIslemAyi_[2]->setChecked(true);
  }
  fraIslemAyi_->hide();
  sol->addWidget(fraIslemAyi_);
  chkIstenAyrilanlar_ = onay(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"),
                             QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), this);
  sol->addWidget(chkIstenAyrilanlar_);
  QGroupBox* personel = cerceve(QStringLiteral("Frame_Personel"), QStringLiteral("Personel Seçimi"), this);
  {
    auto* d = new QVBoxLayout(personel);
    vaSpread1_ = new mvx::grid::GridView(personel);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1_->setMinimumWidth(420);
    d->addWidget(vaSpread1_);
    auto* dugmeler = new QHBoxLayout;
    QPushButton* isaretli = mvx::ui::namedButton(personel, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
    QPushButton* isaretsiz = mvx::ui::namedButton(personel, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
    dugmeler->addWidget(isaretli);
    dugmeler->addWidget(isaretsiz);
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);
    // Ties the grid to the selection kept in liste_. doldur() calls this binder again after
    // refilling the persons.
    baglayici_ = new mvx::liste::ListeSecimBaglayici(vaSpread1_, liste_.secim());
    // The grid shows number, name, tick, duty, identity number and account; the other columns
    // are carried for the lists.
    for (int sutun : {int(sSaymanlikKarti), int(sSoyadAd), int(sAd), int(sSoyad), int(sKontrolSayisi),
                      int(sEmekliSicilNo), int(sKurumSicilNo), int(sTcKimlikNo2)})
      liste_.secimTablosu().setColHidden(sutun, true);
    baglayici_->tumuButonlari(isaretli, isaretsiz);
  }
  sol->addWidget(personel, 1);
  ana->addLayout(sol, 1);

  // ---- right: the choices, in two columns ----
  auto* sag = new QGridLayout;
  ana->addLayout(sag);

  QGroupBox* genel = cerceve(QStringLiteral("Frame_Genel"), QString(), this);
  {
    auto* d = new QGridLayout(genel);
    cmbPersonelTuru_ = new QComboBox(genel);
    cmbPersonelTuru_->setObjectName(QStringLiteral("cmb_PersonelTuru"));
    // The position in this list is the person kind itself: secenekleriOku() stores currentIndex()
    // as personelTuru.
    cmbPersonelTuru_->addItems(PersonelTurleri());
    txtOdemeTuru_ = new QLineEdit(genel);
    txtOdemeTuru_->setObjectName(QStringLiteral("txtOdemeTuru"));
    txtTarih_ = new mvx::ui::MaskedDateEdit(genel);
    txtTarih_->setObjectName(QStringLiteral("txtTarih"));
    d->addWidget(new QLabel(QStringLiteral(" Personel Türü"), genel), 0, 0);
    d->addWidget(cmbPersonelTuru_, 0, 1);
    d->addWidget(new QLabel(QStringLiteral(" Ödeme Türü"), genel), 1, 0);
    d->addWidget(txtOdemeTuru_, 1, 1);
    d->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), genel), 2, 0);
    d->addWidget(txtTarih_, 2, 1, Qt::AlignLeft);
  }
  sag->addWidget(genel, 0, 0, 1, 2);

  QGroupBox* kaynaklar = cerceve(QStringLiteral("Frame_Kaynaklar"), QString(), this);
  {
    auto* d = new QGridLayout(kaynaklar);
    chkMaas_ = onay(QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş"), kaynaklar);
    // The object name contains a dotless "ı", so a lookup by name has to spell it the same way.
    chkKistel_ = onay(QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Dahil"), kaynaklar);
    chkTerfi_ = onay(QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Dahil"), kaynaklar);
    chkEkDers_ = onay(QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"), kaynaklar);
    chkFazlaMesai_ = onay(QStringLiteral("Chk_FazlaMesai"), QStringLiteral("Fazla Mesai Dahil"), kaynaklar);
    chkOgi_ = onay(QStringLiteral("chk_Ogi"), QStringLiteral("A.G.İ.  Dahil"), kaynaklar);
    // The minimum living allowance is offered only for the years that paid it (before the
    // minimum-wage exemption of 2022).
    chkOgi_->setVisible(durum().donem.yil() < Hesaplama::kAgiKalkisYili);
    chkMaas_->setChecked(true);
    d->addWidget(chkMaas_, 0, 0);
    d->addWidget(chkKistel_, 1, 0);
    d->addWidget(chkTerfi_, 2, 0);
    d->addWidget(chkEkDers_, 0, 1);
    d->addWidget(chkFazlaMesai_, 1, 1);
    d->addWidget(chkOgi_, 2, 1);
  }
  sag->addWidget(kaynaklar, 1, 0);

  QGroupBox* fark = cerceve(QStringLiteral("Frame_Fark"), QStringLiteral("Fark Seçenekleri"), this);
  {
    auto* d = new QVBoxLayout(fark);
    chkFark_ = onay(QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"), fark);
    cmbFark_ = new QListWidget(fark);
    cmbFark_->setObjectName(QStringLiteral("Cmb_Fark"));
    // A click switches one item on or off without touching the others, so several differences can
    // be chosen. The selection and the box above it are read as separate options.
    cmbFark_->setSelectionMode(QAbstractItemView::MultiSelection);
    cmbFark_->setMinimumHeight(60);
    d->addWidget(chkFark_);
    d->addWidget(cmbFark_);
  }
  sag->addWidget(fark, 1, 1);

  QGroupBox* ozel = cerceve(QStringLiteral("Frame_OzelKesinti"), QStringLiteral("Özel Kesintiler"), this);
  {
    auto* d = new QVBoxLayout(ozel);
    auto* ust = new QHBoxLayout;
    chkGizli_ = onay(QStringLiteral("chkGizli"), QStringLiteral("Gizli"), ozel);
    chkOzelKesinti_ = onay(QStringLiteral("chk_OzelKesinti"), QStringLiteral("Özel Kesinti Dahil"), ozel);
    ust->addWidget(chkOzelKesinti_);
    ust->addWidget(chkGizli_);
    d->addLayout(ust);
    cmbOzelKesinti_ = new QListWidget(ozel);
    cmbOzelKesinti_->setObjectName(QStringLiteral("cmb_OzelKesinti"));
    cmbOzelKesinti_->setSelectionMode(QAbstractItemView::MultiSelection);
    cmbOzelKesinti_->setMinimumHeight(60);
    d->addWidget(cmbOzelKesinti_);
    chkMutemet_ = onay(QStringLiteral("Chk_Mutemet"), QStringLiteral("Özel kesintileri mutemete ekle"), ozel);
    d->addWidget(chkMutemet_);
  }
  sag->addWidget(ozel, 1, 2);

  QGroupBox* banka = cerceve(QStringLiteral("Frame_Banka"), QStringLiteral("Kurum Banka Adı"), this);
  {
    auto* d = new QVBoxLayout(banka);
    cmbBanka_ = new QComboBox(banka);
    cmbBanka_->setObjectName(QStringLiteral("CmbBanka"));
    cmbBanka_->setEditable(false);  // typed characters are ignored
    d->addWidget(cmbBanka_);
  }
  sag->addWidget(banka, 0, 2);

  QGroupBox* siralama = cerceve(QStringLiteral("Frame_Siralama"), QStringLiteral("Sıralama"), this);
  {
    auto* d = new QGridLayout(siralama);
    // The order here is the order of the Siralama values, because secenekleriOku() casts the index
    // of the checked button. Moving an entry would sort by the wrong column. For the grid place,
    // index 3 ("Adı Soyadı ") gives row 3 / 2 = 1 and column 3 % 2 = 1.
    const std::pair<const char*, const char*> adlar[6] = {
        {"Option1", "Soyadı Başta Çıksın"}, {"Opt_Soyadi", "Soyadı Adı"},      {"Opt_HesapNo", "Banka Hesap No"},
        {"Opt_Adi_Soyadi", "Adı Soyadı "},  {"Opt_Kart_No", "T.C. Kimlik No"}, {"Opt_Per_No", "Personel No"}};
    for (int i = 0; i < 6; ++i) {
      siralama_[size_t(i)] = secenek(QString::fromLatin1(adlar[i].first), QString::fromUtf8(adlar[i].second), siralama);
      d->addWidget(siralama_[size_t(i)], i / 2, i % 2);
    }
    siralama_[5]->setChecked(true);
  }
  sag->addWidget(siralama, 2, 0);

  chkMaliye_ = onay(QStringLiteral("chkMaliye"), QStringLiteral("Liste Maliyeye Verilecek (Sadece başlık değişir)"), this);
  chkOncekiDonem_ = onay(QStringLiteral("CHK_ONCEKI_DONEM"), QStringLiteral("Ait Olduğu Döneme Bir Önceki Ayı Yaz"), this);
  {
    auto* d = new QHBoxLayout;
    d->addWidget(chkMaliye_);
    d->addWidget(chkOncekiDonem_);
    d->addStretch(1);
    sag->addLayout(d, 5, 0, 1, 3);
  }

  QGroupBox* listeSec = cerceve(QStringLiteral("Frame_Liste"), QStringLiteral("Liste Seçenekleri"), this);
  {
    auto* d = new QVBoxLayout(listeSec);
    chkListe_ = onay(QStringLiteral("chk_Liste"), QStringLiteral("Banka Listesi"), listeSec);
    chkIcmal_ = onay(QStringLiteral("chk_Icmal"), QStringLiteral("İcmal Liste"), listeSec);
    chkFormat_ = onay(QStringLiteral("chk_Format"), QStringLiteral("Banka Dosyası (Banka Formatında)"), listeSec);
    chkListe_->setChecked(true);
    d->addWidget(chkListe_);
    d->addWidget(chkIcmal_);
    d->addWidget(chkFormat_);
  }
  sag->addWidget(listeSec, 2, 1);

  QGroupBox* islem = cerceve(QStringLiteral("Frame_Islem"), QStringLiteral("İşlem Seçimi"), this);
  {
    auto* d = new QGridLayout(islem);
    // The three buttons share one parent, so Qt keeps them exclusive and baslat() may test them
    // one after the other.
    optListe_ = secenek(QStringLiteral("optListe"), QStringLiteral("Seçilenleri Listele"), islem);
    optDisket_ = secenek(QStringLiteral("optDisket"), QStringLiteral("Disket İçin Dosya Oluştur"), islem);
    optEMail_ = secenek(QStringLiteral("optEMail"), QStringLiteral("E_Mail Gönder"), islem);
    optListe_->setChecked(true);
    d->addWidget(optListe_, 0, 0, 1, 3);
    d->addWidget(optDisket_, 1, 0, 1, 3);
    d->addWidget(optEMail_, 2, 0, 1, 3);
    d->addWidget(new QLabel(QStringLiteral(" Dosyanın Yerini Seç"), islem), 3, 0, 1, 3);
    txtDosyaDizini_ = new QLineEdit(islem);
    txtDosyaDizini_->setObjectName(QStringLiteral("txtDosyaDizini"));
    d->addWidget(txtDosyaDizini_, 4, 0, 1, 2);
    QPushButton* sec = mvx::ui::namedButton(islem, QStringLiteral("CmdSec"), QStringLiteral("..."));
    sec->setFixedWidth(sec->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    d->addWidget(sec, 4, 2);
    connect(sec, &QPushButton::clicked, this, komutlar_.sarili(QStringLiteral("CmdSec_Click"), [this](bool) { klasorSec(); }));
  }
  sag->addWidget(islem, 2, 2);

  auto* dugmeler = new QGridLayout;
  cmdEmail_ = mvx::ui::namedButton(this, QStringLiteral("cmdEmail"), QStringLiteral("E-Mail Özellikleri"));
  cmdOnay_ = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  cmdPrint_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Print"), QStringLiteral("Seçilen İşlemleri Başlat"));
  cmdDetayListe_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_DetayListe"), QStringLiteral("Öz.Kesinti Detaylı Liste"));
  QPushButton* cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  dugmeler->addWidget(cmdEmail_, 0, 0);
  dugmeler->addWidget(cmdOnay_, 0, 1);
  dugmeler->addWidget(cmdPrint_, 0, 2);
  dugmeler->addWidget(cmdDetayListe_, 1, 2);
  dugmeler->addWidget(cikis, 1, 0);
  sag->addLayout(dugmeler, 3, 0, 1, 3);

  frame4_ = cerceve(QStringLiteral("Frame4"), QString(), this);
  {
    auto* d = new QGridLayout(frame4_);
    // The names in the first column are looked up with findChild() when the clicks are connected.
    // A name changed in one place alone would give a null button there, and its click would do
    // nothing.
    const struct {
      const char* ad;
      const char* yazi;
      const char* ipucu;
      QColor renk;
    } bankalar[] = {
        {"cmd_yapikredi", "YAPI KREDİ", "Yapı Kredi Bankası Listesi", QColor(0, 68, 140)},
        {"cmdGaranti", "GARANTİ", "Garanti Bankası Listesi", QColor(0, 122, 61)},
        {"cmdHalkBank", "HALK", "Halk Bankası Listesi", QColor(0, 82, 155)},
        {"cmdVakifBank", "VAKIF", "Vakıf Bank Listesi", QColor(176, 136, 0)},
        {"Command1", "ZİRAAT", "Ziraat Bankası Listesi", QColor(196, 18, 48)},
        {"TEB_Disket_Hazirla", "TEB", "TEB Excel Dosyası", QColor(0, 133, 95)},
        {"Command2", "AKBANK", "Akbank Excel Dosyası", QColor(220, 0, 5)},
    };
    int i = 0;
    for (const auto& b : bankalar) {
      // The caption stays empty because the picture already carries the bank's name.
      QPushButton* d2 = mvx::ui::namedButton(frame4_, QString::fromLatin1(b.ad), QString());
      d2->setIcon(bankaResmi(QString::fromUtf8(b.yazi), b.renk));
      d2->setIconSize(QSize(88, 28));
      d2->setToolTip(QString::fromUtf8(b.ipucu));
      d->addWidget(d2, 0, i);
      ++i;
    }
  }
  sag->addWidget(frame4_, 4, 0, 1, 3);
  sag->setRowStretch(6, 1);

  // ---- behaviour ----
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();  // Esc
  davranis_->setWriteRight(haklar_.yazma);
  // The combos, the payment kind and the date are coloured while they have the focus.
  davranis_->setFocusColourEnabled(true);
  // The folder box is left out of the focus colouring; klasoruUyar() changes its palette on its
  // own.
  davranis_->setFocusColour(txtDosyaDizini_, false);
  connect(vaSpread1_, &mvx::grid::GridView::gotFocus, this, [this] { INFRA::GridHeaderHighlight(*vaSpread1_); });
  connect(vaSpread1_, &mvx::grid::GridView::lostFocus, this, [this] { INFRA::GridHeaderNormal(*vaSpread1_); });

  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  // Cmd_Print_Click() and Cmd_DetayListe_Click() go through komutlar_ themselves, so they are
  // connected bare; handlers that do not are wrapped with sarili().
  connect(cmdPrint_, &QPushButton::clicked, this, [this] { Cmd_Print_Click(); });
  connect(cmdDetayListe_, &QPushButton::clicked, this, [this] { Cmd_DetayListe_Click(); });
  connect(cmbPersonelTuru_, &QComboBox::currentIndexChanged, this,
          komutlar_.sarili(QStringLiteral("cmb_PersonelTuru_Click"), [this](int) { turDegisti(); }));
  connect(cmbBanka_, &QComboBox::currentIndexChanged, this,
          komutlar_.sarili(QStringLiteral("CmbBanka_Click"), [this](int) { bankaDegisti(); }));
  // Of the pay source boxes, overtime alone refills the person grid at once. The others are read
  // the next time the options are.
  for (QCheckBox* c : {chkIstenAyrilanlar_, chkFazlaMesai_})
    connect(c, &QCheckBox::toggled, this,
            komutlar_.sarili(QStringLiteral("PersonelDoldur"), [this](bool) { personelDoldur(); }));
  // toggled comes twice for one change, from the button left and from the one chosen. Acting on
  // the checked one gives a single refill.
  for (QRadioButton* r : siralama_)
    connect(r, &QRadioButton::toggled, this, komutlar_.sarili(QStringLiteral("Siralama_Click"), [this](bool secili) {
              if (secili) personelDoldur();
            }));

  // The bank-specific lists: each button acts only for its bank.
  const std::pair<const char*, std::function<void()>> listeDugmeleri[] = {
      {"cmdHalkBank", [this] { ozelListe(kHalkBankaKodu, [](const Sheet& b, const BankaListesiBaskisi& k) {
         // Returned as the base type so that one function type fits the reports of all the banks
         // in this table.
         return std::unique_ptr<rpt::Report>(new ArBankaListesiHalkBankasi(b, k));
       }); }},
      {"cmdGaranti", [this] { ozelListe(kGarantiBankaKodu, [](const Sheet& b, const BankaListesiBaskisi& k) {
         return std::unique_ptr<rpt::Report>(new ArBankaListesiGaranti(b, k));
       }); }},
      {"cmd_yapikredi", [this] { ozelListe(kYapiKrediBankaKodu, [](const Sheet& b, const BankaListesiBaskisi& k) {
         return std::unique_ptr<rpt::Report>(new ArBankaListesiYapiKrediBankasi(b, k));
       }); }},
      {"cmdVakifBank", [this] { ozelListe(kVakifBankaKodu, [](const Sheet& b, const BankaListesiBaskisi& k) {
         return std::unique_ptr<rpt::Report>(new ArBankaListesiVakifBank(b, k));
       }); }},
      {"Command1", [this] { ozelListe(kZiraatBankaKodu, [](const Sheet& b, const BankaListesiBaskisi& k) {
         return std::unique_ptr<rpt::Report>(new ArBankaListesiZiraatBankasi(b, k));
       }); }},
  };
  // These two banks get a workbook instead of a report; the argument tells bankaTablosu() which
  // one, true for TEB and false for Akbank.
  connect(findChild<QPushButton*>(QStringLiteral("TEB_Disket_Hazirla")), &QPushButton::clicked, this,
          komutlar_.sarili(QStringLiteral("TEB_Disket_Hazirla_Click"), [this](bool) { bankaTablosu(true); }));
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          komutlar_.sarili(QStringLiteral("Command2_Click"), [this](bool) { bankaTablosu(false); }));
  // The table is local to this function, so the action is copied into the slot; a reference would
  // dangle by the time of the click.
  for (const auto& [ad, is] : listeDugmeleri)
    connect(findChild<QPushButton*>(QString::fromLatin1(ad)), &QPushButton::clicked, this,
            komutlar_.sarili(QString::fromLatin1(ad) + QStringLiteral("_Click"), [is](bool) { is(); }));

  // The approval selection and the mail screens belong to other parts of the program.
  const BankaKancalari& k = Kancalar();
  // Stays off until setOnaySecimi() supplies the selection.
  cmdOnay_->setEnabled(false);
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  // The button state is decided once, here, while the click looks at the hook again. A hook set
  // after the form was built therefore does not enable the button.
  cmdEmail_->setEnabled(bool(k.epostaOzellikleri));
  connect(cmdEmail_, &QPushButton::clicked, this, [this] {
    if (Kancalar().epostaOzellikleri) Kancalar().epostaOzellikleri(this);
  });
  // Without a sender the e-mail action cannot be chosen.
  optEMail_->setEnabled(bool(k.epostaGonderici));
}

// Takes the approval selection from outside and switches its button to match; an empty function
// switches it off again.
void frmBankaListesi::setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  // The member is tested, since the parameter has just been moved from.
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

// Fills the form for the working month. The order counts: the bank combo is filled before its
// number is read, the period is loaded before the persons, and the caption and paths come after
// the bank is known. It runs with yukleniyor_ set, so doldur() is called directly, once.
void frmBankaListesi::yukle() {
  const Donem& donem = durum().donem;
  // The month-part choice of a January or July whose extra lessons are paid in two parts.
  ekDersBolumu_ = ekDersBolumuOku(donem);
  // When the month is not split, the frame stays hidden and secenekleriOku() yields
  // EkDersParcasi::Tumu.
  if (ekDersBolumu_.ayrik) {
    optIslemAyi_[0]->setText(ekDersBolumu_.secenekYazisi(EkDersParcasi::OncekiAy, donem.Ay));
    optIslemAyi_[1]->setText(ekDersBolumu_.secenekYazisi(EkDersParcasi::CalismaAyi, donem.Ay));
    fraIslemAyi_->show();
  }
  txtTarih_->setDate(QDate::currentDate());
  // The simple menu fixes the person kind to the first one and, below, starts with extra lessons
  // ticked in place of the normal salary.
  const bool sade = durum().SadeMenuKullan;
  cmbPersonelTuru_->setCurrentIndex(0);
  cmbPersonelTuru_->setEnabled(!sade);

  // The lists; a failure leaves the list as it was filled so far.
  try {
    genelmodule::FarkAylariniDoldur(*cmbFark_, donem);
  } catch (const std::exception&) {
  }
  try {
    genelmodule::OzelKesintileriDoldur(*cmbOzelKesinti_, donem);
  } catch (const std::exception&) {
  }
  {
    // Filling the combo changes its index, which would run bankaDegisti() before liste_ holds the
    // period.
    const QSignalBlocker b(cmbBanka_);
    try {
      genelmodule::BankalariDoldur(*cmbBanka_, donem);
    } catch (const std::exception&) {
    }
  }
  // With the combo's signals blocked bankaDegisti() has not run, so the bank number is stored by
  // hand before the period is loaded.
  liste_.secenekler().bankaSiraNo = genelmodule::BankaSiraNoAl(*cmbBanka_);
  liste_.donemiYukle(donem);

  // Without general parameters the box is left unticked. The toggled signal this may raise ends at
  // the yukleniyor_ test.
  chkIstenAyrilanlar_->setChecked(donem.GenelParametreler && donem.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN);
  if (sade) {
    chkMaas_->setChecked(false);
    chkEkDers_->setChecked(true);
  }
  // The boxes set above are read here, so this has to come after them.
  doldur();
  basligiKur();
  bankaYollariniKur();
  txtDosyaDizini_->setText(BankaDosyaKlasoru(donem.ProgramYolu, Numaralama::DonemKimligi(donem)));
}

// Copies the widgets into the options of liste_. The computing code sees those options and not the
// widgets, so this runs before each fill, each check of the options and each computation;
// otherwise the result would follow an older choice.
void frmBankaListesi::secenekleriOku() {
  BankaListesiSecenekleri& s = liste_.secenekler();
  s.personelTuru = cmbPersonelTuru_->currentIndex();
  s.istenAyrilanlarGozukmesin = chkIstenAyrilanlar_->isChecked();
  // The index of the checked button is the Siralama value: the sixth button, index 5, gives
  // Siralama(5).
  for (size_t i = 0; i < siralama_.size(); ++i)
    if (siralama_[i]->isChecked()) s.siralama = Siralama(int(i));
  s.normalMaas = chkMaas_->isChecked();
  s.kistel = chkKistel_->isChecked();
  s.terfi = chkTerfi_->isChecked();
  s.fark = chkFark_->isChecked();
  s.farkNumaralari = seciliFarklar(*cmbFark_);
  s.ekDers = chkEkDers_->isChecked();
  // Neither of the first two checked means both parts, which is also the case while the frame is
  // hidden.
  s.ekDersParcasi = optIslemAyi_[0]->isChecked()   ? EkDersParcasi::OncekiAy
                    : optIslemAyi_[1]->isChecked() ? EkDersParcasi::CalismaAyi
                                                   : EkDersParcasi::Tumu;
  // The kind is tested again, so a tick left on a box that the kind does not offer adds nothing.
  s.fazlaMesai = chkFazlaMesai_->isChecked() && fazlaMesaiSunulur(s.personelTuru);
  // The same year test that hides the box: from kAgiKalkisYili on the option is false whatever the
  // tick says.
  s.agi = chkOgi_->isChecked() && durum().donem.yil() < Hesaplama::kAgiKalkisYili;
  s.ozelKesinti = chkOzelKesinti_->isChecked();
  s.ozelKesintiler = seciliKesintiler(*cmbOzelKesinti_);
  s.mutemeteEkle = chkMutemet_->isChecked();
  s.bankaSiraNo = genelmodule::BankaSiraNoAl(*cmbBanka_);
}

// The entry for signals. yukle() calls doldur() itself because this one does nothing while
// loading.
void frmBankaListesi::personelDoldur() {
  if (yukleniyor_) return;  // the load fills the grid once, at its end
  doldur();
}

// The options come first because the person list is built from them. The binder is refreshed last,
// when the new rows are in place.
void frmBankaListesi::doldur() {
  secenekleriOku();
  liste_.personelDoldur(durum().donem);
  baglayici_->aralikSinirlariniYenile();
}

// Hides overtime for kinds that do not have it and drops its tick, so that no hidden tick remains.
// Clearing a set tick raises toggled, which refills by itself; the call at the end covers the
// change of kind when the tick was already off.
void frmBankaListesi::turDegisti() {
  const bool sunulur = fazlaMesaiSunulur(cmbPersonelTuru_->currentIndex());
  if (!sunulur) chkFazlaMesai_->setChecked(false);
  chkFazlaMesai_->setVisible(sunulur);
  personelDoldur();
}

// Passes the newly chosen number to liste_, then renews what is derived from the bank. The person
// grid is not refilled here.
void frmBankaListesi::bankaDegisti() {
  secenekleriOku();
  liste_.bankaSec(durum().donem, liste_.secenekler().bankaSiraNo);
  // The caption and the work files follow the bank chosen.
  basligiKur();
  bankaYollariniKur();
}

// The name is trimmed before the test, so one made of blanks counts as no bank.
void frmBankaListesi::basligiKur() {
  // Without a bank chosen the caption names none (no empty brackets).
  const QString banka = INFRA::UpperTr(liste_.banka().bankaVeSube).trimmed();
  setWindowTitle(genelmodule::FormCaption(banka.isEmpty() ? QStringLiteral("BANKA LİSTESİ")
                                                          : QStringLiteral("BANKA LİSTESİ (%1)").arg(banka)));
}

// The paths depend on the temporary folder, the institution and the bank, so they are worked out
// anew at each change of bank. That also discards a bank file path stored by dosyaYaz().
void frmBankaListesi::bankaYollariniKur() {
  yollar_ = dosyaYollari(Kabuk::GeciciKlasor(), durum().AktifKurumNo, liste_.banka());
  isKlasorunuHazirla(yollar_);
}

// A cancelled picker or an empty answer leaves the box as it was.
void frmBankaListesi::klasorSec() {
  // The picker starts from the folder of the box.
  if (const std::optional<QString> secilen = Frm_KlasorSec::Sec(this); secilen && !secilen->isEmpty())
    txtDosyaDizini_->setText(*secilen);
}

// The event comes both on gaining and on losing the front, hence the isActiveWindow() test. The
// focus goes to the payment kind each time the form returns to the front, also after a message box
// or a preview has closed.
void frmBankaListesi::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Coming to the front changes nothing of the list: the ticks stand.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !yukleniyor_) txtOdemeTuru_->setFocus();
}

// Gathers the headings from the period, liste_, the boxes and onaylar_. The approvals are taken as
// they stand, so a caller that wants current ones loads them first. The caller's own headings
// replace the computed ones only while hazirSatirlar_ is set.
Banka::BankaListesiBaskisi frmBankaListesi::BaslikTasi() const {
  BankaListesiBaskisi b = BankaListesiBaskisi::listeden(
      durum().donem, liste_,
      {txtOdemeTuru_->text(), txtTarih_->maskedText(), chkOncekiDonem_->isChecked(), chkGizli_->isChecked(),
       chkMaliye_->isChecked()},
      onaylar_);
  if (hazirSatirlar_) b.basliklar = hazirBasliklar_;
  return b;
}

// Starts nothing itself: it notes that the rows are already in liste_ and keeps their headings.
// The next baslat() uses them and clears the note, so it holds for a single start.
void frmBankaListesi::hazirSatirlarlaBaslat(const std::array<QString, 3>& basliklar) {
  hazirSatirlar_ = true;
  hazirBasliklar_ = basliklar;
}

// bankaEksigi() answers with the text of what is missing; an empty text means the bank can be
// used.
bool frmBankaListesi::bankaSecili() {
  const QString eksik = liste_.bankaEksigi();
  if (eksik.isEmpty()) return true;
  mvx::ui::warning(eksik, QString(), this);
  return false;
}

// Computes the rows of the list from the current choices. False means that the officer has been
// told or has declined, and the caller must stop without a further message. True does not promise
// rows: the callers look for an empty result themselves.
bool frmBankaListesi::BilgiHazirla() {
  secenekleriOku();
  if (!bankaSecili()) return false;
  // Cleared before the computation so that the summary starts empty at each run.
  liste_.kurumBilgisiniSifirla();
  try {
    if (!bilgiMesajlari(liste_.bilgiHazirla(durum().donem))) return false;
  } catch (const Numaralama::NumaraKaydi& e) {
    // Persons of the list moved since it was read: nothing is made. The list is read anew (each
    // person keeps his tick) and the officer is told whom and how to go on.
    doldur();
    mvx::ui::warning(Numaralama::RetMetni(e.kayanlar(), Numaralama::ListeRetSonucu(true)), QStringLiteral("Uyarı"), this);
    return false;
  } catch (const IsHatasi& e) {
    // This one error is recognised by its text and shown as a warning; other business errors pass
    // on to the caller. The text thrown must therefore stay equal to kMutemetIsaretsizMesaji.
    if (e.mesaj() != kMutemetIsaretsizMesaji) throw;
    mvx::ui::warning(e.mesaj(), QString(), this);
    return false;
  }
  return true;
}

// Shows the two kinds of finding. Persons left out of the list are only reported and do not stop
// the work; persons without an account raise a question, and its answer is the result.
bool frmBankaListesi::bilgiMesajlari(const Banka::BilgiSonucu& sonuc) {
  const QString mesaj = listeDisiMesaji(sonuc.listeDisi);
  if (!mesaj.isEmpty()) mvx::ui::warning(mesaj, QString(), this);
  // A list or file with an empty account goes on only when the officer says so.
  if (sonuc.hesapsiz.isEmpty()) return true;
  // A reply other than Yes stops the work.
  return mvx::ui::showMessage({Banka::hesapsizMesaji(sonuc.hesapsiz, true), QString(), mvx::ui::Icon::Question,
                               mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                              this) == mvx::ui::Answer::Yes;
}

// The one way to the screen for the reports made here; a previewer set in onizleyici_ takes the
// viewer's place. It has to cope with two states: baslat() passes a collection already filled and
// committed, while ozelListe() passes a report on which run() has not been called.
void frmBankaListesi::onizle(rpt::Report& rapor) {
  if (onizleyici_)
    onizleyici_(rapor, this);
  else
    rpt::ReportViewer::exec(rapor, this);
}

void frmBankaListesi::Cmd_Print_Click() { komutlar_.calistir(QStringLiteral("Cmd_Print_Click"), [this] { baslat(); }); }

// Runs the chosen action: get the rows, stop if there are none, then write the file, or build the
// reports, preview them and pass them to the e-mail sender. The file action leaves early and does
// not look at the list, summary or format boxes.
void frmBankaListesi::baslat() {
  const Donem& donem = durum().donem;
  const bool hazir = hazirSatirlar_;
  // Prepared rows are not computed again, but the bank and the accounts are still checked. With
  // listeDisi left empty, only the question about missing accounts can appear. A refusal drops the
  // note, so the next start computes from the screen.
  if (hazir && (!bankaSecili() || !bilgiMesajlari({.hesapsiz = liste_.hesaplariDenetle()}))) {
    hazirSatirlar_ = false;
    return;
  }
  if (!hazir) {
    // Loaded at each computed start, so approvals changed since the last one are seen. A prepared
    // start keeps those already in onaylar_.
    onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kFormAdi, donem.Ay);
    if (!BilgiHazirla()) return;
  }
  // Cleared ahead of the returns below, so prepared rows cannot reach a second start. BaslikTasi()
  // then no longer sees the flag, which is why the headings are set again further down from the
  // local copy.
  hazirSatirlar_ = false;
  if (liste_.bilgi().maxRows() == 0) {
    // Nothing to list is said, never a start that does nothing.
    mvx::ui::warning(Banka::bosListeMesaji(liste_.secenekler()), QString(), this);
    return;
  }

  if (optDisket_->isChecked()) {
    dosyaYaz();
    return;
  }
  const bool eposta = optEMail_->isChecked();
  const bool liste = chkListe_->isChecked(), icmal = chkIcmal_->isChecked();
  // Everything an e-mail needs is checked before anything is produced.
  if (eposta) {
    const QString mesaj = epostaDenetle(chkFormat_->isChecked(), liste_.banka());
    if (!mesaj.isEmpty()) {
      mvx::ui::warning(mesaj, QString(), this);
      return;
    }
  }

  BankaListesiBaskisi baski = BaslikTasi();
  if (hazir) baski.basliklar = hazirBasliklar_;  // the caller's headings for the rows it gave
  // An empty report that collects the pages of the others, so that list and summary appear in one
  // preview.
  ArDigerListelerBos toplu(baski.listeBasligi());
  if (liste) {
    ArBankaListesi rapor(liste_.bilgi(), baski);
    // The report has to run first: its document is what gets appended.
    rapor.run();
    toplu.document().appendDocument(rapor.document());
  }
  // With both boxes ticked the summary follows the list in the same document. Ticked alone it is
  // shown as a report of its own below, and the collection stays empty and is not shown.
  if (liste && icmal) {
    ArBankaKurumIcmali rapor(liste_.kurumBilgi(), baski);
    rapor.run();
    toplu.document().appendDocument(rapor.document());
  }
  // Committed once, after the last append and before the preview.
  toplu.document().commit();
  if (liste && optListe_->isChecked()) onizle(toplu);
  if (icmal && !liste) {
    ArBankaKurumIcmali rapor(liste_.kurumBilgi(), baski);
    onizle(rapor);
  }
  if (!eposta) return;

  // Takes the same rows and headings as the reports above, and writes to the paths of the current
  // bank.
  const EpostaDosyaSonucu dosyalar =
      EpostaDosyalariniYaz(durum().donem, liste_, baski,
                           {liste, icmal, chkFormat_->isChecked(), txtOdemeTuru_->text().trimmed()}, yollar_,
                           Kabuk::GeciciKlasor());
  // Two ways to fail: an error in writing, and a bank file refused for the reasons listed. Both
  // end here, before the sender is called, so no mail goes out with files missing.
  if (!dosyalar.hata.isEmpty()) {
    mvx::ui::warning(dosyalar.hata, QString(), this);
    return;
  }
  if (!dosyalar.bankaDosyasiReddi.isEmpty()) {
    mvx::ui::warning(DisketRetMesaji(dosyalar.bankaDosyasiReddi), QStringLiteral("Uyarı"), this);
    return;
  }
  if (durum().TopluKurumModu) return;  // the sender of all institutions attaches the files itself
  // The hook is read again at this moment, so one removed since the form was built is not called.
  if (Kancalar().epostaGonderici) Kancalar().epostaGonderici(dosyalar.alicilar, this);
}

// Writes the bank's own file from the rows in liste_, so BilgiHazirla() or the caller's rows must
// come first. The result holds the path of the file made; without one the method returns false and
// yollar_ keeps its former path.
bool frmBankaListesi::dosyaYaz() {
  const Donem& donem = durum().donem;
  // The layout, the file name and the folder are checked before the pre-information dialog.
  const DisketIslemi is{liste_.banka(), DisketKisileri(liste_.bilgi()), txtOdemeTuru_->text().trimmed(),
                        txtDosyaDizini_->text(), {}, {}};
  const std::optional<QString> kopya = DisketIslemiYap(donem, is, this, onizleyici_);
  if (kopya) yollar_.bankaDosyasi = *kopya;
  return kopya.has_value();
}

// Shared by the buttons of the bank-specific lists. With another bank chosen it returns before
// anything is loaded or asked: pressing "cmdGaranti" while the bank's code is not
// kGarantiBankaKodu does nothing. The approvals are loaded before BaslikTasi() takes them into the
// headings.
void frmBankaListesi::ozelListe(int bankaKodu, const OzelListeYapici& yap) {
  if (liste_.banka().bankaKodu != bankaKodu) return;
  const Donem& donem = durum().donem;
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kFormAdi, donem.Ay);
  if (!BilgiHazirla() || liste_.bilgi().maxRows() == 0) return;
  // Owned here until the preview returns; the previewer gets a reference.
  const std::unique_ptr<rpt::Report> rapor = yap(liste_.bilgi(), BaslikTasi());
  onizle(*rapor);
}

void frmBankaListesi::klasoruUyar() {
  // The folder box flashes red twice.
  QPointer<QLineEdit> kutu = txtDosyaDizini_;
  // Kept before the first change, so that the last step can put the former look back.
  const QPalette eski = kutu->palette();
  QPalette kirmizi = eski;
  kirmizi.setColor(QPalette::Base, Qt::red);
  // The times count from the call, not from one another: red from 0 to 300 ms, back to the old
  // palette until 600, red until 900, then old again. The steps run from the event loop, so this
  // method returns at once.
  const std::pair<int, bool> adimlar[] = {{0, true}, {300, false}, {600, true}, {900, false}};
  for (const auto& [ms, yak] : adimlar)
    QTimer::singleShot(ms, kutu, [kutu, yak, kirmizi, eski] {
      // The box is also the timer's context object, so steps still waiting are dropped if it is
      // destroyed.
      if (kutu) kutu->setPalette(yak ? kirmizi : eski);
    });
}

// Makes the workbook of one of two banks. The checks go from cheap to dear: the folder, then the
// bank, then the computation with its questions. Each failure shows its message and leaves before
// a file is written.
void frmBankaListesi::bankaTablosu(bool teb) {
  const Donem& donem = durum().donem;
  const QString klasorMesaji = tabloKlasoruDenetle(txtDosyaDizini_->text());
  if (!klasorMesaji.isEmpty()) {
    mvx::ui::warning(klasorMesaji, QString(), this);
    klasoruUyar();
    return;
  }
  secenekleriOku();
  if (const QString mesaj = tabloBankasiDenetle(donem, liste_.banka(), teb); !mesaj.isEmpty()) {
    mvx::ui::warning(mesaj, QString(), this);
    return;
  }
  if (!BilgiHazirla()) return;
  // Both builders read the rows that BilgiHazirla() has just put into liste_.
  const BankaTablosu t = teb ? tebTablosu(donem, liste_) : akbankTablosu(donem, liste_);
  // A table that could not be made carries its reason in mesaj.
  if (!t.olustu()) {
    mvx::ui::warning(t.mesaj, QString(), this);
    return;
  }
  // With the file action the sheet goes to the folder; otherwise it is shown.
  const bool kaydet = optDisket_->isChecked();
  // With the file action the path is the folder box, without blanks at its ends, plus the table's
  // file name; otherwise the same name goes into the bank's work folder, since the sheet has to be
  // a file before it can be opened.
  const QString yol = QDir(kaydet ? txtDosyaDizini_->text().trimmed() : yollar_.isKlasoru).filePath(t.dosyaAdi);
  QString hata;
  // On failure the save leaves its reason in hata, and neither the success message nor the opening
  // follows.
  if (!t.kitap.save(yol, &hata)) {
    mvx::ui::error(excelHataMesaji(hata), kExcelHataBasligi, this);
    return;
  }
  if (kaydet)
    mvx::ui::info(kTamamMesaji, QString(), this);
  else
    tabloyuAc(yol, this);
}

// Previews the special deductions in detail. The options are read first because denetle() judges
// them, and an unsuitable choice is refused before the rows are computed.
void frmBankaListesi::Cmd_DetayListe_Click() {
  komutlar_.calistir(QStringLiteral("Cmd_DetayListe_Click"), [this] {
    secenekleriOku();
    const QString mesaj = ArBankListDetay::denetle(liste_.secenekler());
    if (!mesaj.isEmpty()) {
      mvx::ui::warning(mesaj, QString(), this);
      return;
    }
    const Donem& donem = durum().donem;
    onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kFormAdi, donem.Ay);
    // Ends without a message of its own when the rows are empty; BilgiHazirla() has spoken already
    // if it returned false.
    if (!BilgiHazirla() || liste_.bilgi().maxRows() == 0) return;
    // The rows and their amounts are handed over side by side, so both must come from the same
    // computation, the one just made.
    ArBankListDetay rapor(liste_.bilgi(), liste_.satirTutarlari(), BaslikTasi());
    onizle(rapor);
  });
}
