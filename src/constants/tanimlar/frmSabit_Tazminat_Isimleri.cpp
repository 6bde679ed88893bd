#include "constants/tanimlar/frmSabit_Tazminat_Isimleri.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "constants/SablonOkuma.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "shell/AyDegisimi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using SabitTanimlar::kTazminatKalemSayisi;
namespace ui = mvx::ui;

namespace {

enum TazminatSutunu {
  kKod = 1, kAd, kTip, kGv, kDv, kEmekli, kRapor, kHeyet, kIzinSinir, kIzinOran, kSira, kEmKesYok, kSutunSayisi = kEmKesYok
};

// Twips of the form's place on the screen: 600 from the left, 1005 from the top.
constexpr int kSol = 600 / 15;
constexpr int kUst = 1005 / 15;

}  // namespace

frmSabit_Tazminat_Isimleri::frmSabit_Tazminat_Isimleri(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmSabit_Tazminat_Isimleri"));
  Kabuk::AyaBagli(this);  // the items of the working month
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("TAZMİNAT İSİMLERİ TANIMLAMA")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveHandler([this] { return Kaydet(); });
  move(kSol, kUst);
  ui::setDefaultArrow();
  Tazminat_Bilgi_Oku();
}

frmSabit_Tazminat_Isimleri::~frmSabit_Tazminat_Isimleri() = default;

void frmSabit_Tazminat_Isimleri::olustur() {
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("vaTazminat"));
  grid_->setAllColumnsInView(true);  // the ten items with every flag of each at once
  Sheet& s = grid_->sheet();
  s.setMaxCols(kSutunSayisi);
  s.setMaxRows(kTazminatKalemSayisi);
  const QStringList basliklar = {QStringLiteral("Tazminat Kodu"),
                                 QStringLiteral("Tazminat İsimleri"),
                                 QStringLiteral("Puan Tipi"),
                                 QStringLiteral("Gelir Vergisi Var"),
                                 QStringLiteral("Damga Vergisi Var"),
                                 QStringLiteral("Emekli Kesintisi Var"),
                                 QStringLiteral("Rapor Kesintisi Var"),
                                 QStringLiteral("Heyet Raporu Kesintisi Var"),
                                 QStringLiteral("İzin Sınırı"),
                                 QStringLiteral("İzin Kesinti Oranı"),
                                 QStringLiteral("Tazminat Sıra"),
                                 QStringLiteral("15.10.2008 Sonra Mem. Em.Kes. Yok")};
  s.setTexts(0, 1, basliklar);
  s.setFormat(CellRange::column(kKod), CellFormat::edit(2));
  s.setFormat(CellRange::column(kAd), CellFormat::edit(20));
  s.setFormat(CellRange::column(kTip), CellFormat::combo(SabitTanimlar::kTazminatTipleri, true));
  for (int c : {kGv, kDv, kEmekli, kRapor, kHeyet, kEmKesYok}) s.setFormat(CellRange::column(c), CellFormat::check());
  s.setFormat(CellRange::column(kIzinSinir), CellFormat::integer(0, 99));
  // The leave deduction rate keeps the four places its column holds (two always shown).
  s.setFormat(CellRange::column(kIzinOran), CellFormat::number(4, 0, 0, false).showing(2));
  s.setFormat(CellRange::column(kSira), CellFormat::integer());
  s.setColHidden(kSira, true);
  s.setLockedColors(QColor(255, 255, 128));
  s.setLocked(CellRange::row(1), true);
  s.setLocked(CellRange::block(2, 1, 2, 8), true);
  s.setLocked(CellRange::block(2, 11, 2, 12), true);
  grid_->setEnterAction(GridView::EnterAction::NextColThenRow);

  connect(grid_, &GridView::cellChanged, this, [this] { degisti(); });
  // A letter outside the list becomes "P" as soon as its cell is left.
  connect(grid_, &GridView::leaveCell, this, [this](int sutun, int satir, int, int, bool*) {
    if (sutun != kTip || satir < 1) return;
    Sheet& s = grid_->sheet();
    const QString harf = s.text(satir, kTip).trimmed();
    if (!SabitTanimlar::kTazminatTipleri.contains(harf)) s.setText(satir, kTip, QStringLiteral("P"));
  });

  auto* tipler = new QGroupBox(QStringLiteral("Puan Tipi"), this);
  auto* tipKutusu = new QVBoxLayout(tipler);
  for (const char* tanim : {"P=Puan", "O=Oran", "T=Tutar", "E=Maaş Katsayısı * Puan", "G = Güçlük Katsayısı * Puan",
                            "A=(Kıstas Aylık) * Oran / 100 (Adliyeler için)", "B=(A) * Oran / 100 (Adliyeler için)",
                            "C=(Gösterge + EkGösterge) * Maaş Katsayısı / 2 (Adliyeler için)"})
    tipKutusu->addWidget(new QLabel(QString::fromUtf8(tanim), tipler));

  auto* aciklama = new QGroupBox(QStringLiteral("Açıklama"), this);
  auto* aciklamaKutusu = new QVBoxLayout(aciklama);
  for (const char* cumle : {"İzin Sınırı ve İzin Kesinti Oranı genelden farklı ise girilir, aynı ise boş geçilir. "
                            "Sarı Bölgelerde değişiklik yapılamaz.",
                            "1-5 Arasındaki Tazminat İsimlerinin Sırasını Değiştirmeyiniz."}) {
    auto* l = new QLabel(QString::fromUtf8(cumle), aciklama);
    l->setWordWrap(true);
    aciklamaKutusu->addWidget(l);
  }

  const auto dugme = [this](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
  };
  auto* varsayilan = dugme(QStringLiteral("Cmd_Varsayilan"), QStringLiteral("Varsayılan Yükle"));
  cmdSave_ = dugme(QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* cikis = dugme(QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  connect(varsayilan, &QPushButton::clicked, this, &frmSabit_Tazminat_Isimleri::VarsayilanYukle);
  connect(cmdSave_, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);

  auto* alt = new QHBoxLayout;
  alt->addWidget(tipler);
  alt->addWidget(aciklama, 1);
  auto* dugmeler = new QVBoxLayout;
  for (QPushButton* b : {varsayilan, cmdSave_, cikis}) dugmeler->addWidget(b);
  dugmeler->addStretch();
  alt->addLayout(dugmeler);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(grid_, 1);
  ana->addLayout(alt);
  resize(980, 560);
}

void frmSabit_Tazminat_Isimleri::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  grid_->setFocus();
}

void frmSabit_Tazminat_Isimleri::degisti() {
  if (yukleniyor_) return;
  cmdSave_->setEnabled(true);
  // Without the write right nothing can be stored, so leaving asks nothing.
  davranis_->setChanged(haklar_.yazma);
}

void frmSabit_Tazminat_Isimleri::gridiYaz(const SabitTanimlar::TazminatKalemleri& kalemler) {
  Sheet& s = grid_->sheet();
  Sheet::UpdateBatch toplu(s);
  s.clear();
  for (int r = 1; r <= kTazminatKalemSayisi; ++r) {
    const auto& k = kalemler[r - 1];
    if (k.eskiSira == 0 && k.ad.isEmpty()) continue;
    s.setText(r, kKod, k.kod);
    s.setText(r, kAd, k.ad);
    s.setText(r, kTip, k.tip);
    s.setTicked(r, kGv, k.gelirVergisi);
    s.setTicked(r, kDv, k.damgaVergisi);
    s.setTicked(r, kEmekli, k.emekliKesintisi);
    s.setTicked(r, kRapor, k.raporKesintisi);
    s.setTicked(r, kHeyet, k.heyetRaporu);
    s.setText(r, kIzinSinir, k.izinSiniri);
    s.setText(r, kIzinOran, k.izinKesintiOrani);
    s.setText(r, kSira, k.eskiSira > 0 ? QString::number(k.eskiSira) : QString());
    s.setTicked(r, kEmKesYok, k.emekliKesintisiYok);
  }
}

SabitTanimlar::TazminatKalemleri frmSabit_Tazminat_Isimleri::gridiOku() const {
  const Sheet& s = grid_->sheet();
  SabitTanimlar::TazminatKalemleri kalemler{};
  for (int r = 1; r <= kTazminatKalemSayisi; ++r) {
    auto& k = kalemler[r - 1];
    k.kod = s.text(r, kKod);
    k.ad = s.text(r, kAd);
    k.tip = s.text(r, kTip);
    k.gelirVergisi = s.isTicked(r, kGv);
    k.damgaVergisi = s.isTicked(r, kDv);
    k.emekliKesintisi = s.isTicked(r, kEmekli);
    k.raporKesintisi = s.isTicked(r, kRapor);
    k.heyetRaporu = s.isTicked(r, kHeyet);
    k.izinSiniri = s.text(r, kIzinSinir);
    k.izinKesintiOrani = s.text(r, kIzinOran);
    k.eskiSira = int(s.number(r, kSira));
    k.emekliKesintisiYok = s.isTicked(r, kEmKesYok);
  }
  return kalemler;
}

void frmSabit_Tazminat_Isimleri::Tazminat_Bilgi_Oku() {
  yukleniyor_ = true;
  try {
    gridiYaz(SabitTanimlar::TazminatKalemleriniOku(durum().BordroDb, durum().AktifAy, haklar_.yazma));
  } catch (const std::exception& e) {
    yukleniyor_ = false;
    Module_Ortak::GenelHata(e, QStringLiteral("General:Tazminat_Bilgi_Oku"), true);
  }
  yukleniyor_ = false;
  cmdSave_->setEnabled(false);
  davranis_->setChanged(false);
}

void frmSabit_Tazminat_Isimleri::AyDegisti() { Tazminat_Bilgi_Oku(); }

bool frmSabit_Tazminat_Isimleri::Tazminat_Bilgi_Yaz() {
  SabitTanimlar::TazminatKalemleri kalemler = gridiOku();
  try {
    const auto listeler = SabitTanimlar::TazminatKalemleriniYaz(durum().BordroDb, durum().AktifAy, kalemler);
    SabitTanimlar::TazminatListeleriniBildir(listeler);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("General:Tazminat_Bilgi_Yaz"), true);
    return false;
  }
  // Items 1 and 2 show their fixed names; every stored item's hidden number is its row now.
  yukleniyor_ = true;
  Sheet& s = grid_->sheet();
  for (int r = 1; r <= kTazminatKalemSayisi; ++r) {
    const auto& k = kalemler[r - 1];
    if (r <= 2) {
      s.setText(r, kAd, r == 1 ? QStringLiteral("Ek Gösterge") : QStringLiteral("İş Güçlüğü Puanı"));
      s.setText(r, kTip, QStringLiteral("P"));
    } else if (k.eskiSira > 0) {
      s.setText(r, kTip, SabitTanimlar::TazminatTipi(k.tip));
    }
    s.setText(r, kSira, k.eskiSira > 0 ? QString::number(k.eskiSira) : QString());
  }
  yukleniyor_ = false;
  cmdSave_->setEnabled(false);
  davranis_->setChanged(false);
  return true;
}

bool frmSabit_Tazminat_Isimleri::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const bool kaydedildi = Tazminat_Bilgi_Yaz();
  grid_->setFocus();
  return kaydedildi;
}

void frmSabit_Tazminat_Isimleri::VarsayilanYukle() {
  if (!davranis_->requireWriteRight()) return;
  if (!ui::askYesNo(QStringLiteral("Varsayılan Tazminat Tanımlarını yüklemek istediğinizden emin misiniz?"),
                    QStringLiteral("Varsayılan Yükle"), ui::Answer::Yes, this))
    return;
  try {
    ui::BusyCursor bekle;
    SabitTanimlar::SablonTazminatlariniYukle(durum().BordroDb, durum().AktifAy);
  } catch (const std::exception& e) {
    ui::error(SabitTanimlar::SablonHatasiMetni(e), QStringLiteral("Varsayılan Yükle"), this);
    return;
  }
  Tazminat_Bilgi_Oku();
}
