// The constants screen of the tabbed main window.

#include "constants/katsayi/Frm_SabitBilgilerSGK.h"

#include "common/Hata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/Metinler.h"
#include "constants/SabitKodlamalari.h"
#include "constants/SabitKurumAktar.h"
#include "constants/SabitVarsayilan.h"
#include "constants/izgara/OnayBaslik.h"
#include "constants/izgara/AylikIzgaralar.h"
#include "constants/izgara/KurumAktarmaPaneli.h"
#include "platform/db/DbError.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranKaydi.h"

using Katsayi::Gosterim;
using Katsayi::Yazim;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
namespace ui = mvx::ui;

namespace {

// Month entries in the copy panel: box index i is month i + 1, so the indexes run from 0 to 21.
// The first twelve are the calendar months, and the loops treat the ones from index 12 on
// differently: they sit in a column of their own, and neither "Bütün Aylara Aktar" nor the block
// on the working month touches them.
constexpr int kAySayisi = 22;
const QString kUyari = QStringLiteral("Uyarı");
const QString kDevam = QStringLiteral("Devam Etmek İstiyor musunuz?");

// A DbError carries a text meant for the user, so that one is shown. Other exceptions give their
// what() text, read as UTF-8 so that Turkish letters survive.
QString hata(const std::exception& e) {
  if (const auto* d = dynamic_cast<const mvx::db::DbError*>(&e)) return d->userMessage();
  return QString::fromUtf8(e.what());
}

// Makes a line edit owned by `sahip`. A length of 0 sets no limit, which is what the number boxes
// use. Callers that build numbered names pass "" here and set the object name themselves
// afterwards.
QLineEdit* kutuYap(QWidget* sahip, const char* ad, int uzunluk) {
  auto* e = new QLineEdit(sahip);
  e->setObjectName(QString::fromLatin1(ad));
  if (uzunluk > 0) e->setMaxLength(uzunluk);
  // A code of fixed length (the workplace number) shows whole.
  if (uzunluk > 0 && uzunluk <= 25) mvx::ui::fitWidthToCharacters(e);
  return e;
}

// Pads on the right with blanks up to `genislik` and never cuts: "ABC" with a width of 5 becomes
// "ABC" and two blanks, while a text already at or over the width comes back unchanged. The
// approval lines depend on this, because they are stored side by side and found again by position.
QString yaslaSol(const QString& s, int genislik) {
  return s.size() >= genislik ? s : s + QString(genislik - s.size(), QLatin1Char(' '));
}

}  // namespace

// The order matters: olustur() creates the widgets that the lines after it use, the behaviour
// object is then set up over them, and FormuHazirla() comes last because it writes the stored
// values into the finished boxes.
Frm_SabitBilgilerSGK::Frm_SabitBilgilerSGK(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Frm_SabitBilgilerSGK"));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  Kabuk::AyaBagli(this);  // it shows and saves the working month
  davranis_->setWriteRight(haklar_.yazma);
  // The month is looked up when the handler runs, not when it is set, so a save goes to the month
  // that is active at that moment.
  davranis_->setSaveHandler([this] { return BilgileriKaydet(durum().AktifAy); });
  davranis_->setFocusColourEnabled(true);
  // The heading and approval lines only select their text on entry.
  for (QLineEdit* e : txtBaslik_) davranis_->setFocusColour(e, false);
  for (QLineEdit* e : txtOnay_) davranis_->setFocusColour(e, false);
  FormuHazirla();
}

Frm_SabitBilgilerSGK::~Frm_SabitBilgilerSGK() = default;

void Frm_SabitBilgilerSGK::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  davranis_->centerOverMainWindow();
}

// ---- building the screen ----------------------------------------------------------------------

void Frm_SabitBilgilerSGK::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QFormLayout;
  txtKurumAdi_ = kutuYap(this, "TXT_KURUM_ADI", 50);
  ust->addRow(QStringLiteral(" Kurum Adı"), txtKurumAdi_);
  ana->addLayout(ust);

  sekmeler_ = new QTabWidget(this);
  sekmeler_->setObjectName(QStringLiteral("SSTabSABIT"));
  // The three page builders also enter their boxes and columns in alanlar_. They have to run
  // before FormuHazirla(), whose reading fills the boxes through that table.
  sekmeler_->addTab(hesaplamaSekmesi(), QStringLiteral("HESAPLAMA DEĞERLERİ"));
  sekmeler_->addTab(kurumSekmesi(), QStringLiteral("KURUM BİLGİLERİ"));
  sekmeler_->addTab(onaySekmesi(), QStringLiteral("ONAY VE BAŞLIKLAR"));
  ana->addWidget(sekmeler_);

  auto* dugmeler = new QHBoxLayout;
  // Makes one button of the bottom row. The object name matters beyond looks: ayPaneliAcKapa and
  // kurumPaneliAcKapa find their button by it to place the panel. Auto-default is switched off
  // because Qt turns it on for push buttons in a dialog, and Enter in a text box would then press
  // one of them.
  const auto dugme = [this, dugmeler](const char* ad, const QString& baslik, auto&& is) {
    auto* b = new QPushButton(baslik, this);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    dugmeler->addWidget(b);
    connect(b, &QPushButton::clicked, this, is);
    return b;
  };
  dugme("CMD_VARSAYILANLAR", QStringLiteral("VARSAYILANLARI YÜKLE"), [this] { varsayilanlariYukle(); });
  dugme("CMD_SABIT_AKTAR_KURUM", QStringLiteral("Diğer Kurumlara Sabit Aktar"), [this] { kurumPaneliAcKapa(); });
  dugme("CMD_SABIT_AKTAR_AY", QStringLiteral("Diğer Aylara Sabit Aktar"), [this] { ayPaneliAcKapa(); });
  dugmeler->addStretch();
  // The same call as the save handler of davranis_. The result is not needed here, since
  // BilgileriKaydet reports success and failure to the user itself.
  dugme("CMD_KAYIT", QStringLiteral("KAYIT"), [this] { BilgileriKaydet(durum().AktifAy); });
  // A screen whose save failed holds what was not stored: leaving it asks first.
  dugme("CMD_CIKIS", QStringLiteral("ÇIKIŞ"), [this] {
    if (davranis_->confirmLeave()) reject();
  });
  ana->addLayout(dugmeler);

  aktarmaPaneliOlustur();
  kurumPaneliOlustur();
}

// Builds the page of calculation values. Boxes are tied to their columns through alanlar_, with
// one format for showing and one for writing; BilgileriOku and ekraniOku then go through that
// table and do not name the boxes one by one. A new plain field therefore needs just one more
// entry here.
QWidget* Frm_SabitBilgilerSGK::hesaplamaSekmesi() {
  auto* sayfa = new QWidget;
  auto* izgara = new QGridLayout(sayfa);

  auto* sol = new QFormLayout;
  // Adds one labelled box and registers it with its column. Everything but plain text is
  // right-aligned. Both the box and its label are returned, because some callers go on to set a
  // tooltip or keep the label for a later change of caption.
  const auto kutu = [&](QFormLayout* f, QWidget* sahip, const char* ad, const QString& etiket, int uzunluk,
                        QStringView sutun, Gosterim g, Yazim y) {
    QLineEdit* e = kutuYap(sahip, ad, uzunluk);
    if (g != Gosterim::Metin) e->setAlignment(Qt::AlignRight);
    auto* l = new QLabel(etiket, sahip);
    f->addRow(l, e);
    alanlar_.ekle(e, sutun, g, y);
    return std::pair{e, l};
  };
  // ekraniOku looks this box up by its object name to check the number's length before a save; a
  // changed name would make that check drop out silently.
  kutu(sol, sayfa, "TXT_SGK_ISYERI_SICIL_NO", QStringLiteral(" SGK İşyeri Sicil No"), 23, u"Sb_SSK_Isyeri_Sicil_No",
       Gosterim::Metin, Yazim::Metin)
      .first->setToolTip(Sabitler::kIsyeriSicilNoIpucu);
  cmbIsKolu_ = new QComboBox(sayfa);
  cmbIsKolu_->setObjectName(QStringLiteral("CMB_CSGB_ISKOLU"));
  connect(cmbIsKolu_, &QComboBox::currentIndexChanged, this,
          [this] { cmbIsKolu_->setToolTip(cmbIsKolu_->currentText()); });
  sol->addRow(QStringLiteral(" CSGB İş Kolu"), cmbIsKolu_);
  // The combo is not a registered box. This adds its column to the table's list, while
  // BilgileriOku and ekraniOku convert between the stored code and the list entry by hand.
  alanlar_.ekSutun(u"SB_CSGB_IsKolu");
  kutu(sol, sayfa, "TXT_MAAS_KATSAYISI", QStringLiteral(" Maaş Katsayısı"), 0, u"Sb_Maas_Katsayisi",
       Gosterim::Katsayi, Yazim::Sayi);
  // The labels of the two minimum wage boxes are kept because FormuHazirla gives them other
  // captions for working years before 2022.
  lblAsgariBrut_ = kutu(sol, sayfa, "TXT_ASGARI_UCRET_AGI", QStringLiteral(" Brüt Asgari Ücret"), 0,
                        u"Sb_AsgariUcretBrutTutar", Gosterim::Tutar2, Yazim::Sayi)
                       .second;
  lblAsgariNet_ = kutu(sol, sayfa, "TXT_ASGARI_UCRET", QStringLiteral(" Net Asgari Ücret"), 0, u"Sb_SGKAsgariUcret",
                       Gosterim::Tutar2, Yazim::Sayi)
                      .second;
  kutu(sol, sayfa, "TXT_DAMGA_VERGISI", QStringLiteral(" Damga Vergisi Oranı (Binde)"), 0, u"Sb_Damga_Vergisi_Orani",
       Gosterim::Tutar2, Yazim::Sayi);
  kutu(sol, sayfa, "TXT_SGK_TABANI", QStringLiteral(" Bir Günlük SGK Tabanı"), 0, u"Sb_SSK_Taban_BirGun",
       Gosterim::Tutar2, Yazim::Sayi);
  kutu(sol, sayfa, "TXT_SGK_TAVANI", QStringLiteral(" Bir Günlük SGK Tavanı"), 0, u"Sb_SSK_Tavan_BirGun",
       Gosterim::Tutar2, Yazim::Sayi);
  kutu(sol, sayfa, "TXT_BIREYSEL_EMEKLILIK_ORANI", QStringLiteral(" Bireysel Emeklilik Kesinti Oranı"), 0,
       u"Sb_BireyselEmeklilikOrani", Gosterim::Tutar2, Yazim::Sayi);
  izgara->addLayout(sol, 0, 0);

  // "SGK Oranları": one row per premium, the employer's share and the person's.
  auto* fraOran = new QGroupBox(QStringLiteral("SGK Oranları"), sayfa);
  {
    auto* g = new QGridLayout(fraOran);
    g->addWidget(new QLabel(QStringLiteral("Devlet"), fraOran), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kişi"), fraOran), 0, 2);
    // One premium row. A null `kisi` means that the person pays no share: the row then gets the
    // employer's box alone, and no column is registered for the person. Both short-term premium
    // rows are of this kind.
    struct Satir {
      QString etiket;
      const char* devlet;
      QStringView devletSutun;
      const char* kisi;
      QStringView kisiSutun;
    };
    const Satir satirlar[] = {
        {QStringLiteral(" Yaşlılık Primi Prim Oranı"), "TXT_SGK_YASLILIK_PRIMI_DEVLET", u"Sb_SGKYaslilikPrimiDevlet",
         "TXT_SGK_YASLILIK_PRIMI_KISI", u"Sb_SGKYaslilikPrimiKisi"},
        {QStringLiteral(" Genel Sağlık Prim Oranı"), "TXT_SGK_SAGLIK_PRIMI_DEVLET", u"Sb_SGKSaglikPrimiDevlet",
         "TXT_SGK_SAGLIK_PRIMI_KISI", u"Sb_SGKSaglikPrimiKisi"},
        {QStringLiteral(" Kısa Vadeli Prim Oranı"), "TXT_SGK_KISA_VADELI_DEVLET", u"Sb_SGKKisaVadeliDevlet", nullptr,
         {}},
        {QStringLiteral(" İşsizlik"), "TXT_ISSIZLIK_DEVLET", u"Sb_Issizlik_Dev", "TXT_ISSIZLIK_KISI", u"Sb_Issizlik_Per"},
        {QStringLiteral(" Emekli SGK Destek Prm"), "TXT_SGK_EMEKLI_DESTEK_PRIMI_DEVLET", u"Sb_Emekli_SSK_Dev",
         "TXT_SGK_EMEKLI_DESTEK_PRIMI_KISI", u"Sb_Emekli_SSK_Per"},
        {QStringLiteral(" Emekli SGK Kısa Vadeli"), "TXT_SGK_KISA_VADELI_DEVLET_EMEKLI", u"Sb_SGKKisaVadeliDevletEmekli",
         nullptr, {}},
    };
    // Starts at 1 because row 0 holds the headings "Devlet" and "Kişi".
    int r = 1;
    for (const Satir& s : satirlar) {
      g->addWidget(new QLabel(s.etiket, fraOran), r, 0);
      QLineEdit* d = kutuYap(fraOran, s.devlet, 0);
      d->setAlignment(Qt::AlignRight);
      g->addWidget(d, r, 1);
      alanlar_.ekle(d, s.devletSutun, Gosterim::Tutar2, Yazim::Sayi);
      if (s.kisi) {
        QLineEdit* k = kutuYap(fraOran, s.kisi, 0);
        k->setAlignment(Qt::AlignRight);
        g->addWidget(k, r, 2);
        alanlar_.ekle(k, s.kisiSutun, Gosterim::Tutar2, Yazim::Sayi);
      }
      ++r;
    }
  }
  izgara->addWidget(fraOran, 0, 1);

  auto* fraSaat = new QGroupBox(QStringLiteral("Günlük SGK Saat Sınırları"), sayfa);
  {
    auto* f = new QFormLayout(fraSaat);
    auto* chk = new QCheckBox(QStringLiteral("SGK Günü Saate Göre Hesaplansın"), fraSaat);
    chk->setObjectName(QStringLiteral("chkSSKEskiYontem"));
    f->addRow(chk);
    // Check boxes go through the same table as the text boxes, with the `Isaret` formats in place
    // of a number format.
    alanlar_.ekle(chk, u"Sb_SSKEskiHesaplama", Gosterim::Isaret, Yazim::Isaret);
    kutu(f, fraSaat, "TXT_SGK_SAAT_SINIRI_NORMAL", QStringLiteral(" Normal SGK"), 0, u"Sb_SSK_Gun_Saat_Siniri",
         Gosterim::Saat, Yazim::Sayi);
    kutu(f, fraSaat, "TXT_SGK_SAAT_SINIRI_SOZLESMELI", QStringLiteral(" Sözleşmeli SGK"), 0,
         u"Sb_SSK_Sozlesmeli_Gun_Saat_Siniri", Gosterim::Saat, Yazim::Sayi);
  }
  izgara->addWidget(fraSaat, 1, 0);

  auto* fraSakatlik = new QGroupBox(QStringLiteral("Sakatlık İndirim Katları"), sayfa);
  {
    auto* f = new QFormLayout(fraSakatlik);
    // The object names count from 0, the captions and columns from 1: i = 0 gives
    // TXT_SAKATLIK_INDIRIMI_0, " 1.Derece" and Sb_Sakatlik_Indirimi1. Shifting one of them alone
    // would tie a box to the wrong degree.
    for (int i = 0; i < 3; ++i) {
      QLineEdit* e = kutuYap(fraSakatlik, "", 0);
      e->setObjectName(QStringLiteral("TXT_SAKATLIK_INDIRIMI_%1").arg(i));
      e->setAlignment(Qt::AlignRight);
      f->addRow(QStringLiteral(" %1.Derece").arg(i + 1), e);
      alanlar_.ekle(e, QStringLiteral("Sb_Sakatlik_Indirimi%1").arg(i + 1), Gosterim::Tutar2, Yazim::Sayi);
    }
  }
  izgara->addWidget(fraSakatlik, 1, 1);

  auto* chk1514 = new QCheckBox(QStringLiteral("SGK Hesabı Ayın 1 İle 30 Arası Hesaplansın."), sayfa);
  chk1514->setObjectName(QStringLiteral("CHK_1514"));
  alanlar_.ekle(chk1514, u"Sb_SSKAylikHesapla", Gosterim::Isaret, Yazim::Isaret);
  auto* chkAyrilan = new QCheckBox(QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), sayfa);
  chkAyrilan->setObjectName(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"));
  alanlar_.ekle(chkAyrilan, u"Sb_Isten_Ayrilanlar_Gozukmesin", Gosterim::Isaret, Yazim::Isaret);
  izgara->addWidget(chk1514, 2, 0);
  izgara->addWidget(chkAyrilan, 3, 0);

  auto* fraGv = new QGroupBox(QStringLiteral("Gelir Vergisi Dilimleri"), sayfa);
  {
    auto* v = new QVBoxLayout(fraGv);
    sprGelirVergisi_ = new SabitIzgara::GelirVergisiIzgarasi(haklar_, fraGv);
    sprGelirVergisi_->izgara().setObjectName(QStringLiteral("SPR_GELIR_VERGISI"));
    v->addWidget(sprGelirVergisi_);
  }
  // Spans rows 0 to 2 of the third column, which leaves row 3 free for the EKDERS button.
  izgara->addWidget(fraGv, 0, 2, 3, 1);

  auto* ekders = new QPushButton(QStringLiteral("EKDERS BİLGİLERİ"), sayfa);
  ekders->setObjectName(QStringLiteral("CMD_EKDERS"));
  ekders->setAutoDefault(false);
  // Asked once, while the page is being built: the button can be used only if the screen it opens
  // is already registered by then.
  ekders->setEnabled(Ekranlar::Kayitli(QStringLiteral("frmEkDersParametreleri")));
  connect(ekders, &QPushButton::clicked, this, [this] { ekranAc(QStringLiteral("frmEkDersParametreleri")); });
  izgara->addWidget(ekders, 3, 2);
  return sayfa;
}

QWidget* Frm_SabitBilgilerSGK::kurumSekmesi() {
  auto* sayfa = new QWidget;
  auto* izgara = new QGridLayout(sayfa);
  // Adds a text box and ties it to a column of the month's row. An empty `sutun` leaves the box
  // out of the table, so its caller has to load and save it separately. The officers' boxes are
  // also kept as members, since onaylariOlustur reads them and mutemetSec fills the paymaster's.
  const auto metin = [this](QFormLayout* f, QWidget* sahip, const char* ad, const QString& etiket, int uzunluk,
                            QStringView sutun) {
    QLineEdit* e = kutuYap(sahip, ad, uzunluk);
    f->addRow(etiket, e);
    if (!sutun.isEmpty()) alanlar_.ekle(e, sutun, Gosterim::Metin, Yazim::Metin);
    return e;
  };

  auto* fraMutemet = new QGroupBox(QStringLiteral("Mutemet Bilgileri"), sayfa);
  {
    auto* f = new QFormLayout(fraMutemet);
    txtMutemetNo_ = kutuYap(fraMutemet, "TXT_MUTEMET_NO", 20);
    f->addRow(QStringLiteral(" Personel No"), txtMutemetNo_);
    // Registered as a number, unlike the other boxes of this group. Its whole part is the
    // personnel number that BilgileriOku and ekraniOku use to look up the paymaster.
    alanlar_.ekle(txtMutemetNo_, u"Sb_MutemetPersonelNo", Gosterim::Tutar, Yazim::Sayi);
    txtMutemetAdi_ = metin(f, fraMutemet, "TXT_MUTEMET_ADI", QStringLiteral(" Adı"), 20, u"Sb_Mutemet_Adi");
    txtMutemetSoyadi_ = metin(f, fraMutemet, "TXT_MUTEMET_SOYADI", QStringLiteral(" Soyadı"), 20, u"Sb_Mutemet_Soyadi");
    txtMutemetUnvani_ = metin(f, fraMutemet, "TXT_MUTEMET_UNVANI", QStringLiteral(" Ünvanı"), 30, u"Sb_Mutemet_Unvani");
    auto* sec = new QPushButton(QStringLiteral("Mutemet Seç"), fraMutemet);
    sec->setObjectName(QStringLiteral("CMD_MUTEMET"));
    sec->setAutoDefault(false);
    sec->setEnabled(Secimler::PersonelSeciciVar());
    connect(sec, &QPushButton::clicked, this, [this] { mutemetSec(); });
    f->addRow(sec);
  }
  izgara->addWidget(fraMutemet, 0, 0);

  auto* fraIta = new QGroupBox(QStringLiteral("İta Amiri Bilgileri"), sayfa);
  {
    auto* f = new QFormLayout(fraIta);
    txtItaAdi_ = metin(f, fraIta, "TXT_ITA_ADI", QStringLiteral(" Adı Soyadı"), 30, u"Sb_Ita_Adi_Soyadi");
    txtItaUnvani_ = metin(f, fraIta, "TXT_ITA_UNVANI", QStringLiteral(" Ünvanı"), 30, u"Sb_Ita_Unvani");
  }
  izgara->addWidget(fraIta, 1, 0);

  auto* fraTahakkuk = new QGroupBox(QStringLiteral("Tahakkuk Amiri Bilgileri"), sayfa);
  {
    auto* f = new QFormLayout(fraTahakkuk);
    txtTahakkukAdi_ = metin(f, fraTahakkuk, "TXT_TAHAKKUK_ADI", QStringLiteral(" Adı"), 20, u"Sb_Tahakkuk_Adi");
    txtTahakkukSoyadi_ =
        metin(f, fraTahakkuk, "TXT_TAHAKKUK_SOYADI", QStringLiteral(" Soyadı"), 20, u"Sb_Tahakkuk_Soyadi");
    txtTahakkukUnvani_ =
        metin(f, fraTahakkuk, "TXT_TAHAKKUK_UNVANI", QStringLiteral(" Ünvanı"), 30, u"Sb_Tahakkuk_Unvani");
  }
  izgara->addWidget(fraTahakkuk, 2, 0);

  auto* fraAdres = new QGroupBox(QStringLiteral("Adres Bilgileri"), sayfa);
  {
    auto* f = new QFormLayout(fraAdres);
    metin(f, fraAdres, "TXT_ADRES1", QStringLiteral(" Adres 1"), 50, u"Sb_Adres");
    metin(f, fraAdres, "TXT_ADRES2", QStringLiteral(" Adres 2"), 50, u"Sb_Adres2");
    txtIlAdi_ = metin(f, fraAdres, "TXT_IL_ADI", QStringLiteral("İL Adı"), 20, u"Sb_Kurum_Il");
    metin(f, fraAdres, "TXT_ILCE_ADI", QStringLiteral("İlçe Adı"), 20, u"Sb_Kurum_Ilce");
    metin(f, fraAdres, "TXT_POSTA_KODU", QStringLiteral("Posta Kodu"), 5, u"Sb_PostaKodu");
  }
  izgara->addWidget(fraAdres, 0, 1, 2, 1);

  auto* f = new QFormLayout;
  // Has no column because the code belongs to the institution and not to the month: BilgileriOku
  // fetches it with MebsisNoOku, and the saves hand it on together with the institution's name.
  txtMebOkulKodu_ = metin(f, sayfa, "TXT_MEB_OKUL_KODU", QStringLiteral(" Meb Okul Kodu"), 15, {});
  auto* banka = new QPushButton(QStringLiteral("Kurumun Çalıştığı Banka"), sayfa);
  banka->setObjectName(QStringLiteral("CMD_BANKA"));
  banka->setAutoDefault(false);
  banka->setEnabled(Ekranlar::Kayitli(QStringLiteral("frmKurumBankalari")));
  connect(banka, &QPushButton::clicked, this, [this] { ekranAc(QStringLiteral("frmKurumBankalari")); });
  f->addRow(banka);
  izgara->addLayout(f, 2, 1);
  return sayfa;
}

// Builds the page of headings and approvals. Its boxes are not registered in alanlar_, because
// several of them make up one stored column: BilgileriOku cuts the column into lines and ekraniOku
// joins the lines again.
QWidget* Frm_SabitBilgilerSGK::onaySekmesi() {
  auto* sayfa = new QWidget;
  auto* v = new QVBoxLayout(sayfa);

  auto* fraBaslik = new QGroupBox(QStringLiteral("Başlık Oluşturma"), sayfa);
  {
    auto* b = new QVBoxLayout(fraBaslik);
    auto* aciklama = new QLabel(QStringLiteral("Kurumun resmi belgelerinde kullandığı Başlık düzeni standart olarak "
                                               "buradan tariflenir. Daha sonra istenirse değiştirilebilir."),
                                fraBaslik);
    aciklama->setWordWrap(true);
    b->addWidget(aciklama);
    auto* resmi = new QGroupBox(QStringLiteral(" Resmi Başlık "), fraBaslik);
    auto* r = new QVBoxLayout(resmi);
    for (int i = 0; i < kBaslikSatirSayisi; ++i) {
      // The length limit keeps a typed line within the width of one stored heading line.
      txtBaslik_[size_t(i)] = kutuYap(resmi, "", Sabitler::kBaslikSatirGenisligi);
      txtBaslik_[size_t(i)]->setObjectName(QStringLiteral("TXT_BASLIK%1").arg(i + 1));
      r->addWidget(txtBaslik_[size_t(i)]);
    }
    b->addWidget(resmi);
    auto* olustur = new QPushButton(QStringLiteral("&Resmi Başlık Oluştur"), fraBaslik);
    olustur->setObjectName(QStringLiteral("cmdResmiBaslikOlustur"));
    olustur->setAutoDefault(false);
    connect(olustur, &QPushButton::clicked, this, [this] { resmiBaslikOlustur(); });
    b->addWidget(olustur);
  }
  v->addWidget(fraBaslik);

  auto* fraOnay = new QGroupBox(QStringLiteral(" Liste Onayları Oluşturma"), sayfa);
  {
    auto* b = new QVBoxLayout(fraOnay);
    auto* aciklama = new QLabel(QStringLiteral("Yazıcıdan Çıkarılan Belgelerde Onay Olarak Kullanılabilecek Yazıların "
                                               "(İsim ve Ünvan) üç Satır Halinde Girişi Buradan Yapılır. Daha Sonra Bu "
                                               "Onaylar Çoktan Seçmeli Olarak Kullanılır."),
                                fraOnay);
    aciklama->setWordWrap(true);
    b->addWidget(aciklama);
    auto* bloklar = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
      auto* blok = new QGroupBox(QStringLiteral(" Onay  - %1 ").arg(k + 1), fraOnay);
      auto* bv = new QVBoxLayout(blok);
      for (int s = 0; s < 3; ++s) {
        // Boxes are numbered through all blocks, three to a block: the third line (s = 2) of the
        // second block (k = 1) is box 5. BilgileriOku goes back from the number with i / 3 and i %
        // 3, and ekraniOku uses the same formula, so the three places must change together.
        const int i = 3 * k + s;
        txtOnay_[size_t(i)] = kutuYap(blok, "", Sabitler::kOnaySatirGenisligi);
        txtOnay_[size_t(i)]->setObjectName(QStringLiteral("TXT_ONAY1_%1").arg(i));
        bv->addWidget(txtOnay_[size_t(i)]);
      }
      bloklar->addWidget(blok);
    }
    b->addLayout(bloklar);
    auto* d = new QHBoxLayout;
    auto* olustur = new QPushButton(QStringLiteral("&Onayları Oluştur"), fraOnay);
    olustur->setObjectName(QStringLiteral("cmdOnaylariOlustur"));
    auto* aktar = new QPushButton(QStringLiteral("Onayları Listelere Aktar"), fraOnay);
    aktar->setObjectName(QStringLiteral("cmdOnayListeAktar"));
    for (auto* btn : {olustur, aktar}) {
      btn->setAutoDefault(false);
      d->addWidget(btn);
    }
    connect(olustur, &QPushButton::clicked, this, [this] { onaylariOlustur(); });
    connect(aktar, &QPushButton::clicked, this, [this] { onayListeAktar(); });
    b->addLayout(d);
  }
  v->addWidget(fraOnay);
  // The heading and the five approval blocks are put together by hand in ekraniOku; these calls
  // add their columns to the list that is handed over with the record.
  alanlar_.ekSutun(u"SB_BASLIK");
  for (int k = 1; k <= 5; ++k) alanlar_.ekSutun(QStringLiteral("SB_ONAY%1").arg(k));
  return sayfa;
}

// Builds the panel for copying to other months. It stays hidden until its button opens it, and
// ayPaneliAcKapa resets its boxes at each opening.
void Frm_SabitBilgilerSGK::aktarmaPaneliOlustur() {
  frmAktarma_ = new QGroupBox(QStringLiteral("DİĞER AYLARA SABİT BİLGİLERİ AKTAR"), this);
  frmAktarma_->setObjectName(QStringLiteral("Frm_Aktarma"));
  frmAktarma_->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(frmAktarma_);
  auto* g = new QGridLayout;
  for (int i = 0; i < kAySayisi; ++i) {
    const QString baslik = Module_Ortak::AyMenuBasligi(i + 1);
    auto* c = new QCheckBox(baslik, frmAktarma_);
    c->setObjectName(QStringLiteral("Check1_%1").arg(i));
    check1_[size_t(i)] = c;
    // Calendar months go down the left with their number beside them, the further entries into the
    // next column from the top again: index 12 lands in row 0, index 21 in row 9.
    if (i < 12) {
      g->addWidget(new QLabel(QString::number(i + 1), frmAktarma_), i, 0);
      g->addWidget(c, i, 1);
    } else {
      g->addWidget(c, i - 12, 2);
    }
  }
  v->addLayout(g);
  check2_ = new QCheckBox(QStringLiteral("Bütün Aylara Aktar"), frmAktarma_);
  check2_->setObjectName(QStringLiteral("Check2"));
  // Ticks or unticks every calendar month that may be a target, as on the full constants editor.
  connect(check2_, &QCheckBox::clicked, this, [this](bool isaretli) {
    for (int i = 0; i < 12; ++i)
      if (check1_[size_t(i)]->isEnabled()) check1_[size_t(i)]->setChecked(isaretli);
  });
  v->addWidget(check2_);
  progressBar1_ = new QProgressBar(frmAktarma_);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  v->addWidget(progressBar1_);
  auto* d = new QHBoxLayout;
  auto* aktar = new QPushButton(QStringLiteral("&AKTAR"), frmAktarma_);
  aktar->setObjectName(QStringLiteral("CMD_AY_AKTAR"));
  auto* iptal = new QPushButton(QStringLiteral("İ&PTAL"), frmAktarma_);
  iptal->setObjectName(QStringLiteral("CMD_AY_AKTAR_IPTAL"));
  for (auto* b : {aktar, iptal}) {
    b->setAutoDefault(false);
    d->addWidget(b);
  }
  connect(aktar, &QPushButton::clicked, this, [this] { aylaraAktar(); });
  connect(iptal, &QPushButton::clicked, frmAktarma_, &QWidget::hide);
  v->addLayout(d);
  // A panel window beside its button (its caption the window's title), not a frame over the tabs.
  mvx::ui::makePanel(frmAktarma_, frmAktarma_->title());
  // The title is cleared only after makePanel has been given it as the window's caption. Cleared
  // earlier, the panel window would get an empty caption; left in place, the text would show
  // twice.
  frmAktarma_->setTitle(QString());
  frmAktarma_->setFlat(true);
  frmAktarma_->hide();
}

// Builds the panel for copying to other institutions around the shared KurumAktarmaPaneli. The
// settings give that panel's controls the object names used on this screen; the work itself starts
// from its two signals, one running kurumlaraAktar and the other hiding the panel.
void Frm_SabitBilgilerSGK::kurumPaneliOlustur() {
  frmKurumAktar_ = new QGroupBox(QStringLiteral("Diğer Kurumlara Bilgi Aktarma"), this);
  frmKurumAktar_->setObjectName(QStringLiteral("Frm_kurumAktar"));
  frmKurumAktar_->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(frmKurumAktar_);
  SabitIzgara::KurumAktarmaAyarlari ayarlar;
  ayarlar.adlar.ayEtiketi = QStringLiteral("Lbl_Ay");
  ayarlar.adlar.tumAylar = QStringLiteral("Chk_TumAy");
  ayarlar.adlar.ilerleme = QStringLiteral("ProgressBar2");
  ayarlar.adlar.aktarilanKurum = QStringLiteral("lblAktarilanKurumAdi");
  ayarlar.adlar.tumuIsaretli = QStringLiteral("Cmd_Isaretli");
  ayarlar.adlar.tumuIsaretsiz = QStringLiteral("Cmd_Isaretsiz");
  ayarlar.adlar.aktar = QStringLiteral("Cmd_KAktar");
  ayarlar.adlar.cikis = QStringLiteral("Cmd_Kiptal");
  ayarlar.satir = SabitIzgara::KurumSatiri::NumarasininSatiri;
  ayarlar.dugmelerVarsayilanOlabilir = false;
  kurumlar_ = new SabitIzgara::KurumAktarmaPaneli(ayarlar, frmKurumAktar_);
  mvx::grid::Sheet& s = kurumlar_->izgara()->sheet();
  s.setTexts(0, 1, {QStringLiteral(" "), QStringLiteral("Kurum Adı"), QStringLiteral("Seç")});
  // Locks the first two columns, name included, and leaves out the third, "Seç", where the targets
  // are ticked.
  s.setLocked(CellRange::columns(1, 2), true);
  s.setColWidth(1, 5);
  s.setColWidth(2, 40);
  v->addWidget(kurumlar_);
  connect(kurumlar_, &SabitIzgara::KurumAktarmaPaneli::aktarIstendi, this, [this] { kurumlaraAktar(); });
  connect(kurumlar_, &SabitIzgara::KurumAktarmaPaneli::cikisIstendi, frmKurumAktar_, &QWidget::hide);
  mvx::ui::makePanel(frmKurumAktar_, frmKurumAktar_->title());
  frmKurumAktar_->setTitle(QString());
  frmKurumAktar_->setFlat(true);
  frmKurumAktar_->hide();
}

// ---- reading ----------------------------------------------------------------------------------

void Frm_SabitBilgilerSGK::FormuHazirla() {
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("SABİT BİLGİLER")));
  // Only the captions depend on the year; the boxes keep their columns. A working year of 2021
  // gets the older captions, 2022 the ones set when the page was built. A text that does not start
  // with a four-digit number gives 0 and so counts as an older year.
  if (durum().CalismaYili.left(4).toInt() < 2022) {
    lblAsgariBrut_->setText(QStringLiteral(" Brüt Asgari Ücret (AGİ)"));
    lblAsgariNet_->setText(QStringLiteral(" Brüt Asgari Ücret"));
  }
  // The business lines must be in the combo before BilgileriOku runs, because it selects the
  // stored one by its position in that list.
  IsKollariYukle();
  BilgileriOku();
  sekmeler_->setCurrentIndex(0);
}

void Frm_SabitBilgilerSGK::IsKollariYukle() {
  cmbIsKolu_->clear();
  try {
    cmbIsKolu_->addItems(Katsayi::IsKollariListesi(durum().SabitDb));
  } catch (const std::exception& e) {
    // An empty entry stands in for the list that could not be read, so that index 0 exists and the
    // current text is empty. The screen still opens after the warning.
    cmbIsKolu_->addItem(QString());
    ui::warning(QStringLiteral("İş kolları okunamadı.\r\n") + hata(e), kUyari, this);
  }
  cmbIsKolu_->setCurrentIndex(0);
}

// Fills the whole screen from the stored data of the active month. It runs when the form is
// prepared and again after the defaults are loaded, and what was typed but not saved is replaced
// by the stored values.
void Frm_SabitBilgilerSGK::BilgileriOku() {
  ui::BusyCursor kum;
  const Durum& d = durum();
  try {
    txtKurumAdi_->setText(d.AktifKurumAdi.trimmed());
    txtMebOkulKodu_->setText(Katsayi::MebsisNoOku(d.SabitDb, d.AktifKurumNo));
    // Starts again with no people at each reading. ekraniOku later passes this note to
    // MutemetYuklemesi, so a save is judged by what was known when the screen was filled.
    mutemet_ = {Numaralama::Kusak(d.BordroDb), {}};  // before the row: a move between the two is seen
    if (const auto kayit = Sabitler::SabitBilgileriOku(d.BordroDb, d.AktifAy)) {
      alanlar_.doldur(*kayit);
      // A number of 0 means that no paymaster is set; there is nobody to load then, and the list
      // stays empty.
      if (const qint32 no = qint32(kayit->Sb_MutemetPersonelNo.wholePart()); no != 0)
        mutemet_.kisiler = Numaralama::KisiYukle(d.BordroDb, no, d.AktifAy).kisiler;
      QStringList liste;
      for (int i = 0; i < cmbIsKolu_->count(); ++i) liste << cmbIsKolu_->itemText(i);
      cmbIsKolu_->setCurrentIndex(Katsayi::IsKoluIndeksi(liste, kayit->SB_CSGB_IsKolu));
      // Set by hand as well, because currentIndexChanged is not sent when the index found is the
      // one already selected.
      cmbIsKolu_->setToolTip(cmbIsKolu_->currentText());
      const QStringList baslik = Sabitler::BaslikCoz(kayit->SB_BASLIK);
      // value(i) gives an empty text past the end of the list, so a heading stored with fewer
      // lines clears the remaining boxes.
      for (int i = 0; i < kBaslikSatirSayisi; ++i) txtBaslik_[size_t(i)]->setText(baslik.value(i).trimmed());
      // Each block cut into its three lines of 30, as stored (blanks kept). A block is cut on its
      // own, so a shorter stored block does not shift the blocks after it.
      const std::array<const QString*, 5> bloklar{&kayit->SB_ONAY1, &kayit->SB_ONAY2, &kayit->SB_ONAY3,
                                                  &kayit->SB_ONAY4, &kayit->SB_ONAY5};
      constexpr int w = Sabitler::kOnaySatirGenisligi;
      for (int i = 0; i < kOnaySatirSayisi; ++i)
        txtOnay_[size_t(i)]->setText(yaslaSol(*bloklar[size_t(i / 3)], 3 * w).mid((i % 3) * w, w));
    }
    // The grid shows exactly the month's brackets (no rows left from an earlier reading).
    sprGelirVergisi_->goster(Sabitler::GelirVergisiDilimleriOku(d.BordroDb, d.AktifAy));
  } catch (const std::exception& e) {
    ui::warning(QStringLiteral("Sabit bilgiler okunamadı.\r\n") + hata(e), kUyari, this);
  }
}

// ---- saving -----------------------------------------------------------------------------------

bool Frm_SabitBilgilerSGK::yazmaHakkiVar(const QString& baslik) {
  // The refusal is shown here, under the caption the caller passes, so callers just stop when they
  // get false.
  if (haklar_.yazma) return true;
  ui::showMessage({ui::kWriteRefusalText, baslik, ui::Icon::Warning, ui::Buttons::Ok}, this);
  return false;
}

// Collects the screen into one record for month `ay` without writing anything to the database.
// std::nullopt means that an entry was refused: the user has already been told and stands in the
// box concerned, so the caller must stop without a further message. Database errors are thrown to
// the caller.
std::optional<Katsayi::KatsayiKaydi> Frm_SabitBilgilerSGK::ekraniOku(int ay) {
  Katsayi::KatsayiKaydi k;
  // The stored row is the starting point, so fields that this screen does not show keep their
  // stored values in the record. A month without a row starts from an empty record.
  if (auto saklanan = Sabitler::SabitBilgileriOku(durum().BordroDb, ay)) k.kayit = *saklanan;
  if (const auto hatali = alanlar_.oku(k.kayit)) {
    ui::warning(ui::NumberEdit::kMisreadText, ui::NumberEdit::kTitle, this);
    QWidget* kutu = *hatali;
    // Brings up the tab page that holds the box before the focus is set. A box on a hidden page
    // cannot take the keyboard, and the user would not see which entry is meant.
    for (int i = 0; i < sekmeler_->count(); ++i)
      if (sekmeler_->widget(i)->isAncestorOf(kutu)) sekmeler_->setCurrentIndex(i);
    kutu->setFocus();
    return std::nullopt;
  }
  // The workplace number: a number of the wrong length is refused, never stored short.
  if (auto* sicil = findChild<QLineEdit*>(QStringLiteral("TXT_SGK_ISYERI_SICIL_NO"))) {
    if (const std::optional<QString> mesaj = Sabitler::IsyeriSicilNoMetniDenetle(sicil->text())) {
      ui::warning(*mesaj, kUyari, this);
      for (int i = 0; i < sekmeler_->count(); ++i)
        if (sekmeler_->widget(i)->isAncestorOf(sicil)) sekmeler_->setCurrentIndex(i);
      sicil->setFocus();
      return std::nullopt;
    }
  }
  k.kayit.SB_CSGB_IsKolu = Katsayi::IsKoluKodu(cmbIsKolu_->currentText());
  QStringList baslik;
  for (QLineEdit* e : txtBaslik_) baslik << e->text();
  k.kayit.SB_BASLIK = Sabitler::BaslikYaz(baslik);
  // Each approval line is padded to its width, in its box too.
  std::array<QString*, 5> onaylar{&k.kayit.SB_ONAY1, &k.kayit.SB_ONAY2, &k.kayit.SB_ONAY3, &k.kayit.SB_ONAY4,
                                  &k.kayit.SB_ONAY5};
  // Goes through the blocks in the numbering of onaySekmesi: block b owns the boxes 3 * b to 3 * b
  // + 2. The padding gives a short line its full width, so the line after it starts where
  // BilgileriOku will look for it.
  for (int b = 0; b < 5; ++b) {
    QStringList satirlar;
    for (int s = 0; s < 3; ++s) {
      QLineEdit* e = txtOnay_[size_t(3 * b + s)];
      const QString dolu = yaslaSol(e->text(), Sabitler::kOnaySatirGenisligi);
      // The box is touched only when the padding adds something, because setText would move the
      // cursor and drop the selection for nothing.
      if (dolu != e->text()) e->setText(dolu);
      satirlar << dolu;
    }
    *onaylar[size_t(b)] = Sabitler::OnayYaz(satirlar);
  }
  // The record travels with the list of columns that this screen handles, those added through
  // ekSutun included.
  k.sutunlar = alanlar_.sutunlar();
  k.vergiDilimleri = sprGelirVergisi_->satirlar();
  k.mutemet = Sabitler::MutemetYuklemesi(durum().BordroDb, qint32(k.kayit.Sb_MutemetPersonelNo.wholePart()), ay,
                                         mutemet_);
  return k;
}

// Saves the screen into month `ay` and returns true only once everything is stored; a missing
// right, a refused entry and a failed write all give false. What other parts of the program see,
// such as the institution's name and the period's objects, is brought up to date after the
// transaction and not before it.
bool Frm_SabitBilgilerSGK::BilgileriKaydet(int ay) {
  if (!yazmaHakkiVar(QStringLiteral("UYARI"))) return false;
  Durum& d = durum();
  // Read once, so that the note at the end names the same texts that were handed to the save.
  const QString ad = txtKurumAdi_->text(), mebsis = txtMebOkulKodu_->text();
  Katsayi::EkranKaydi kayit;
  try {
    // Lives inside the try block, so the busy cursor is gone before the catch block opens its
    // message.
    ui::BusyCursor kum;
    const std::optional<Katsayi::KatsayiKaydi> k = ekraniOku(ay);
    if (!k) return false;
    // The month's row and the institution's name and code: one transaction over both files.
    kayit = Katsayi::EkraniKaydet(d.donem, ay, *k, ad, mebsis);
  } catch (const std::exception& e) {
    // Nothing of the save was kept: the screen still holds what was not stored, and leaving it
    // asks first.
    davranis_->setChanged(true);
    const QString metin = QStringLiteral("Sabit bilgiler kaydedilemedi; hiçbir bilgi değiştirilmedi (ayın sabit "
                                         "bilgileri de kurumun adı ve kodu da kaydedilmeden önceki gibi duruyor).\r\n\r\n") +
                          hata(e);
    // A foreseen refusal (the paymaster's number moved under the screen, another user at work on
    // the file) is a warning.
    if (OngorulenRet(e))
      ui::warning(metin, QStringLiteral("UYARI"), this);
    else
      ui::error(metin, QStringLiteral("UYARI"), this);
    return false;
  }
  // The name kept by the running program follows the stored one: it changes only if the save
  // really wrote the institution's record, and it is trimmed as BilgileriOku does when showing it.
  if (kayit.kurumYazildi) ProgramDonemi::KurumAdiAyarla(ad.trimmed());
  davranis_->setChanged(false);
  // The general parameters of the active month are made again from the saved values.
  Katsayi::DonemNesneleriniYenile(this);
  const QString donemAdi = Module_Ortak::AyAdiGetir(ay).trimmed() + u'/' + d.CalismaYili.trimmed();
  ui::showMessage({Katsayi::KayitNotu(kayit, donemAdi, ad, mebsis), QStringLiteral("SABİT BİLGİLER"),
                   ui::Icon::Information, ui::Buttons::Ok},
                  this);
  return true;
}

// ---- copy to other months ---------------------------------------------------------------------

void Frm_SabitBilgilerSGK::ayPaneliAcKapa() {
  // The button works as a switch: a second press closes the panel.
  if (frmAktarma_->isVisible()) {
    frmAktarma_->hide();
    return;
  }
  const int aktif = durum().AktifAy;
  check2_->setChecked(false);
  progressBar1_->setValue(0);
  for (int i = 0; i < kAySayisi; ++i) {
    check1_[size_t(i)]->setChecked(false);
    // The working month cannot be its own target: with month 3 active, index 2 is disabled.
    // Entries from index 12 on stay open whichever month is active.
    check1_[size_t(i)]->setEnabled(i >= 12 || i + 1 != aktif);
  }
  mvx::ui::showPanel(frmAktarma_, findChild<QWidget*>(QStringLiteral("CMD_SABIT_AKTAR_AY")));
}

// Copies the values now on the screen, saved or not, into the ticked months. Months are written
// one after another and their results gathered in one report, which is shown at the end whether or
// not all of them succeeded.
void Frm_SabitBilgilerSGK::aylaraAktar() {
  if (!yazmaHakkiVar(QStringLiteral("UYARI"))) return;
  const int aktif = durum().AktifAy;
  QStringList adlar;
  QList<int> aylar;
  for (int i = 0; i < kAySayisi; ++i) {
    if (!check1_[size_t(i)]->isChecked()) continue;
    aylar << i + 1;
    // The question names the ticked months other than the working one, while `aylar` holds all the
    // ticked ones.
    if (i + 1 != aktif) adlar << check1_[size_t(i)]->text();
  }
  if (ui::showMessage({Katsayi::AyAktarimSorusu(adlar), kUyari, ui::Icon::Warning, ui::Buttons::OkCancel}, this) ==
      ui::Answer::Cancel)
    return;
  // With nothing ticked there is nothing to write; the panel stays open for a choice.
  if (aylar.isEmpty()) return;

  Sabitler::AktarimRaporu rapor;
  {
    ui::BusyCursor kum;
    // The screen is read once, as the record of the working month, and that same record goes to
    // every target. If an entry is refused, no month has been written yet.
    const std::optional<Katsayi::KatsayiKaydi> k = ekraniOku(aktif);
    if (!k) return;
    progressBar1_->setRange(0, int(aylar.size()));
    progressBar1_->setValue(0);
    // One month per call, so that the bar can move on after each of them.
    for (int ay : aylar) {
      const Sabitler::AktarimRaporu r = Katsayi::AylaraYaz(durum().BordroDb, {ay}, *k);
      rapor.insert(rapor.end(), r.begin(), r.end());
      progressBar1_->setValue(progressBar1_->value() + 1);
    }
    try {
      // The name and code belong to the institution and not to a month, so they are written once,
      // after the loop. A failure here does not undo the months: it joins the report as entry 0,
      // which the naming function below shows as "KURUM".
      Katsayi::KurumBilgileriYaz(durum().donem, txtKurumAdi_->text(), txtMebOkulKodu_->text());
      ProgramDonemi::KurumAdiAyarla(txtKurumAdi_->text().trimmed());
    } catch (const std::exception& e) {
      rapor.push_back({0, Sabitler::HedefDurumu::Hata, QStringLiteral("Kurum adı ve kodu: ") + hata(e)});
    }
  }
  frmAktarma_->hide();
  Katsayi::DonemNesneleriniYenile(this);
  const QString metin = Katsayi::AktarimRaporuMetni(
      rapor, [](int ay) { return ay == 0 ? QStringLiteral("KURUM") : Module_Ortak::AyAdiGetir(ay); });
  ui::showMessage({metin, QStringLiteral("Aktarım Sonucu"),
                   Katsayi::HepsiYapildi(rapor) ? ui::Icon::Information : ui::Icon::Warning, ui::Buttons::Ok},
                  this);
}

// ---- copy to other institutions ---------------------------------------------------------------

void Frm_SabitBilgilerSGK::kurumPaneliAcKapa() {
  if (frmKurumAktar_->isVisible()) {
    frmKurumAktar_->hide();
    return;
  }
  kurumlar_->setAyMetni(Module_Ortak::AyAdiGetir(durum().AktifAy));
  // The list is read again at each opening. If that fails, the panel is not shown at all, since
  // there would be no targets to choose from.
  try {
    kurumlar_->doldur();
  } catch (const std::exception& e) {
    ui::warning(QStringLiteral("Kurumlar okunamadı.\r\n") + hata(e), kUyari, this);
    return;
  }
  kurumlar_->ilerlemeSifirla();
  kurumlar_->setAktarilanKurum(QString());
  mvx::ui::showPanel(frmKurumAktar_, findChild<QWidget*>(QStringLiteral("CMD_SABIT_AKTAR_KURUM")));
}

// Copies the constants to the ticked institutions. Unlike the copy to other months, it does not
// read the boxes: the request names the working database as its source, so a change counts only
// after it has been saved.
void Frm_SabitBilgilerSGK::kurumlaraAktar() {
  if (!yazmaHakkiVar(QStringLiteral("UYARI"))) return;
  if (ui::showMessage({QStringLiteral("Sabit Bilgiler Seçilen Kurumlara Aktarılacak") + QStringLiteral("\r\n") + kDevam,
                       kUyari, ui::Icon::Warning, ui::Buttons::OkCancel},
                      this) == ui::Answer::Cancel)
    return;
  const Durum& d = durum();
  Sabitler::KurumAktarimIstegi istek;
  istek.kaynak = d.BordroDb;
  istek.sabitDb = d.SabitDb;
  istek.programYolu = d.ProgramYolu;
  istek.yil = d.CalismaYili;
  istek.aktifKurumNo = d.AktifKurumNo;
  istek.ay = d.AktifAy;
  istek.tumAylar = kurumlar_->tumAylar();
  istek.ilaveOdemeDahil = false;  // this screen does not show the additional-payment indicator
  // Names by institution number, kept because the report gives numbers only and the text at the
  // end should show both.
  QHash<int, QString> adlar;
  for (const SabitIzgara::SeciliKurum& k : kurumlar_->isaretliKurumlar()) {
    // Institution numbers start at 1; a ticked row without such a number is no target.
    if (k.no < 1) continue;
    istek.hedefKurumlar << Numaralama::KurumKaydi{k.no, k.ad, k.kimlik};
    adlar.insert(k.no, k.ad);
  }
  // The bar is sized by the accepted targets and not by the ticked rows, so skipped rows do not
  // keep it from reaching its end.
  kurumlar_->ilerlemeBaslat(int(istek.hedefKurumlar.size()));
  istek.ilerleme = [this](int, const QString& ad) {
    kurumlar_->setAktarilanKurum(ad);
    kurumlar_->ilerle();
  };
  Sabitler::AktarimRaporu rapor;
  {
    ui::BusyCursor kum;
    try {
      rapor = Sabitler::KurumlaraAktar(istek);
    } catch (const std::exception& e) {
      ui::error(QStringLiteral("Kurumlara aktarım yapılamadı.\r\n") + hata(e), kUyari, this);
      // The panel stays open with its ticks, so the copy can be tried again without choosing anew.
      return;
    }
  }
  frmKurumAktar_->hide();
  // Institution 7 with the name "X" is shown as "7 - X"; without a known name the number stands
  // alone.
  const QString metin = Katsayi::AktarimRaporuMetni(rapor, [&adlar](int no) {
    const QString ad = adlar.value(no);
    return ad.isEmpty() ? QString::number(no) : QStringLiteral("%1 - %2").arg(no).arg(ad);
  });
  ui::showMessage({metin, QStringLiteral("Aktarım Sonucu"),
                   Katsayi::HepsiYapildi(rapor) ? ui::Icon::Information : ui::Icon::Warning, ui::Buttons::Ok},
                  this);
}

// ---- defaults, officers, approvals ------------------------------------------------------------

void Frm_SabitBilgilerSGK::varsayilanlariYukle() {
  // The defaults are written straight to the stored month and the screen is then read again from
  // there. That is why the user is asked first: the boxes will show the stored result, and entries
  // not yet saved are replaced.
  if (!yazmaHakkiVar(Module_Ortak::ProgramAdi())) return;
  if (ui::showMessage({QStringLiteral("Maaş Katsayılarının varsayılan değerlerini yüklemek istediğinizden emin misiniz?"),
                       QStringLiteral("Varsayılan Yükle"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes},
                      this) != ui::Answer::Yes)
    return;
  const Durum& d = durum();
  Sabitler::VarsayilanSonucu sonuc;
  try {
    ui::BusyCursor kum;
    // This screen leaves the SGK minimum wage (Sb_SGKAsgariUcret) as it is.
    sonuc = Sabitler::VarsayilanlariYukle(d.BordroDb, d.SabitDb, d.CalismaYili.toInt(), d.AktifAy, false);
  } catch (const std::exception& e) {
    ui::error(QStringLiteral("Varsayılan değerler yüklenemedi.\r\n") + hata(e), QStringLiteral("Varsayılan Yükle"),
              this);
    return;
  }
  // Nothing was loaded: the reason is shown, and the screen is not read again, so what has been
  // typed stays.
  if (!sonuc.yuklendi) {
    ui::warning(sonuc.aciklama, QStringLiteral("Varsayılan Yükle"), this);
    return;
  }
  BilgileriOku();
  Katsayi::DonemNesneleriniYenile(this);
  // A warning text goes before a plain note, and if both are empty nothing is shown.
  if (!sonuc.aciklama.isEmpty())
    ui::warning(sonuc.aciklama, QStringLiteral("Varsayılan Yükle"), this);
  else if (!sonuc.bilgi.isEmpty())
    ui::info(sonuc.bilgi, QStringLiteral("Varsayılan Yükle"), this);
}

// Opens another registered screen over this one, with the same rights, and waits until it is
// closed. An unknown name gives no widget and the call does nothing.
void Frm_SabitBilgilerSGK::ekranAc(const QString& formAdi) {
  QWidget* ekran = Ekranlar::Uret({formAdi, {}, haklar_, this});
  if (!ekran) return;
  if (auto* dialog = qobject_cast<QDialog*>(ekran)) ui::execModal(*dialog);
  // Deleted at once. As a child of this form it would otherwise stay alive until the form itself
  // goes, one more for each opening.
  delete ekran;
}

void Frm_SabitBilgilerSGK::mutemetSec() {
  const Durum& d = durum();
  const std::optional<long> secilen = Secimler::PersonelSec({QStringLiteral("*")}, this);
  // A cancelled choice or the number 0 leaves the paymaster's boxes as they were.
  if (!secilen || *secilen == 0) return;
  const long no = *secilen;
  txtMutemetNo_->setText(QString::number(no));
  try {
    // The person is looked up in the active month. The name and title boxes change only if a
    // record is found there, and nothing is stored until the screen is saved.
    if (const auto p = Katsayi::PersonelBul(d.BordroDb, no, d.AktifAy)) {
      txtMutemetAdi_->setText(p->ad);
      txtMutemetSoyadi_->setText(p->soyad);
      txtMutemetUnvani_->setText(p->gorev);
    }
  } catch (const std::exception& e) {
    ui::warning(QStringLiteral("Personel bilgileri okunamadı.\r\n") + hata(e), kUyari, this);
  }
}

void Frm_SabitBilgilerSGK::onaylariOlustur() {
  // The lines are made from what the officers' boxes show now, so names typed but not yet saved
  // are used too. Only the accounting office's details come from the database, for the active
  // month.
  const SabitIzgara::Yetkililer y{txtMutemetAdi_->text(),  txtMutemetSoyadi_->text(),  txtMutemetUnvani_->text(),
                                  txtTahakkukAdi_->text(), txtTahakkukSoyadi_->text(), txtTahakkukUnvani_->text(),
                                  txtItaAdi_->text(),      txtItaUnvani_->text()};
  try {
    const auto satirlar =
        SabitIzgara::OnaylariOlustur(y, SabitIzgara::SaymanlikBilgileriOku(durum().BordroDb, durum().AktifAy));
    // Replaces all the approval lines in the box numbering of onaySekmesi. They are stored with
    // the next save, which also pads them to full width.
    for (int i = 0; i < kOnaySatirSayisi; ++i) txtOnay_[size_t(i)]->setText(satirlar[size_t(i)]);
  } catch (const std::exception& e) {
    ui::warning(QStringLiteral("Onaylar oluşturulamadı.\r\n") + hata(e), kUyari, this);
  }
}

void Frm_SabitBilgilerSGK::onayListeAktar() {
  if (!yazmaHakkiVar(QStringLiteral("UYARI"))) return;
  try {
    SabitIzgara::ListeOnaylariniVarsayilanYap(durum().SabitDb);
  } catch (const std::exception& e) {
    ui::error(QStringLiteral("Onaylar listelere aktarılamadı.\r\n") + hata(e), kUyari, this);
    return;
  }
  // Reached only when the approvals were handed over; after a refusal or an error the name stays
  // as it was.
  durum().AcilanFormAdi = QStringLiteral("Form_Sabit");
}

void Frm_SabitBilgilerSGK::resmiBaslikOlustur() {
  // Uses the province and institution name as they stand in the boxes, saved or not. All heading
  // lines are overwritten on the screen, and the stored heading changes with the next save.
  const auto satirlar = SabitIzgara::ResmiBaslikOlustur(txtIlAdi_->text(), txtKurumAdi_->text());
  for (int i = 0; i < kBaslikSatirSayisi; ++i) txtBaslik_[size_t(i)]->setText(satirlar[size_t(i)]);
}
