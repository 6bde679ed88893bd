#include "deductions/ekran/OzelKesintiEkranlari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "personnel/KisiGezgini.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

enum Sutun { sAd = 1, sSec, sTutar };

}  // namespace

// The grid of the kinds: a tick takes the kind's default amount, an untick empties the amount.
class Form_Ozel_Kesintiler::Izgara : public SabitIzgara::SabitIzgarasi {
 public:
  Izgara(const EkranHaklari& haklar, QWidget* parent) : SabitIzgarasi(haklar, QStringLiteral("vspOzelKesinti"), 0, 3, parent) {
    tablo().setTexts(0, 1, {QStringLiteral("Kesinti Adı"), QStringLiteral("Seç"), QStringLiteral("Tutar")});
    tablo().setFormat(CellRange::column(sAd), CellFormat::staticText());
    tablo().setFormat(CellRange::column(sSec), CellFormat::check());
    sayiSutunu(sTutar, {2, 0, 999999999999.99, true, false});
    tablo().setColWidth(sAd, 28);
    izgara().setVisibleRowsHint(12);
  }
  void turleriYaz(const QList<OzelKesinti::Tur>& turler) {
    varsayilan_.clear();
    int son = 0;
    for (const OzelKesinti::Tur& t : turler) son = std::max(son, t.no);
    mvx::grid::Sheet& s = tablo();
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    s.setMaxRows(son);
    // Numbers without a named kind stay empty and closed.
    s.setLocked(CellRange::rows(1, son), true);
    for (const OzelKesinti::Tur& t : turler) {
      s.setText(t.no, sAd, t.ad);
      s.setText(t.no, sSec, QStringLiteral("0"));
      s.setLocked(CellRange::block(t.no, sSec, t.no, sTutar), false);
      varsayilan_.insert(t.no, t.tutar);
    }
    for (int r = 1; r <= son; ++r)
      if (!varsayilan_.contains(r)) s.setFormat(CellRange::cell(r, sSec), CellFormat::staticText());
    s.setLocked(CellRange::column(sAd), true);
    saklananlariYenile();
  }
  void kisiYaz(const QHash<int, Para>& satirlar) {
    mvx::grid::Sheet& s = tablo();
    for (int r = 1; r <= s.maxRows(); ++r) {
      if (!varsayilan_.contains(r)) continue;
      const auto it = satirlar.constFind(r);
      s.setText(r, sSec, it == satirlar.constEnd() ? QStringLiteral("0") : QStringLiteral("1"));
      if (it == satirlar.constEnd())
        hucreYaz(r, sTutar, QString());
      else
        hucreYaz(r, sTutar, *it);
    }
    degisiklikSifirla();
  }
  QList<OzelKesinti::Tur> secilenler() const {
    QList<OzelKesinti::Tur> l;
    for (int r = 1; r <= tablo().maxRows(); ++r)
      if (varsayilan_.contains(r) && tablo().isTicked(r, sSec))
        l << OzelKesinti::Tur{r, tablo().text(r, sAd).trimmed(), hucreTutari(r, sTutar)};
    return l;
  }

 protected:
  bool hucreKabulEdildi(int sutun, int satir) override {
    if (sutun == sSec) {
      if (tablo().isTicked(satir, sSec))
        hucreYaz(satir, sTutar, varsayilan_.value(satir));
      else
        hucreYaz(satir, sTutar, QString());
      saklananlariYenile();
    }
    degisiklikVar();
    return true;
  }

 private:
  QHash<int, Para> varsayilan_;  // kind number -> default amount
};

Form_Ozel_Kesintiler::Form_Ozel_Kesintiler(const EkranHaklari& haklar, int personelNo, int ay,
                                           Personel::KisiGezgini* gezgin, QWidget* parent)
    : QDialog(parent), haklar_(haklar), personelNo_(personelNo), ay_(ay), gezgin_(gezgin) {
  setObjectName(QStringLiteral("Form_Ozel_Kesintiler"));
  setWindowTitle(QStringLiteral("Özel Kesintiler"));
  auto* cerceve = new QGroupBox(QStringLiteral("Özel Kesintiler"), this);
  cerceve->setObjectName(QStringLiteral("fraOzelKesintiler"));
  izgara_ = new Izgara(haklar_, cerceve);
  (new QVBoxLayout(cerceve))->addWidget(izgara_);
  auto* onceki = mvx::ui::namedButton(this, QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Personel"));
  auto* sonraki = mvx::ui::namedButton(this, QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki  Personel"));
  auto* kayit = mvx::ui::namedButton(this, QStringLiteral("Cmd_Kayit"), QStringLiteral("Ka&yıt"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış (ESC)"));
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {onceki, sonraki}) dugmeler->addWidget(b);
  dugmeler->addStretch(1);
  for (QPushButton* b : {kayit, cikis}) dugmeler->addWidget(b);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(cerceve, 1);
  ana->addLayout(dugmeler);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->setKeyMoves(&izgara_->izgara(), ui::KeyMoves::None);
  davranis_->setSaveQuestion({ui::kSaveQuestionText, QStringLiteral("UYARI"), ui::Icon::Critical, ui::Buttons::YesNo,
                              ui::Answer::No});
  davranis_->setSaveHandler([this] { return Kaydet(); });
  connect(izgara_, &SabitIzgara::SabitIzgarasi::changed, davranis_, &ui::FormBehavior::markChanged);
  connect(kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(onceki, &QPushButton::clicked, this, &Form_Ozel_Kesintiler::Onceki);
  connect(sonraki, &QPushButton::clicked, this, &Form_Ozel_Kesintiler::Sonraki);
  onceki->setEnabled(gezgin_ != nullptr);
  sonraki->setEnabled(gezgin_ != nullptr);

  // Without a person of the personnel form the grid stays empty.
  if (personelNo_ > 0) {
    KesintiTurleriniYukle();
    KisiYukle();
  }
  davranis_->centerOverMainWindow();
}

mvx::grid::GridView& Form_Ozel_Kesintiler::vspOzelKesinti() const { return izgara_->izgara(); }

void Form_Ozel_Kesintiler::KesintiTurleriniYukle() {
  turler_.clear();
  Komut::Calistir(QStringLiteral("Form_Ozel_Kesintiler:KesintiTurleriniYukle"),
                  [&] { turler_ = OzelKesinti::KesintiTurleriniYukle(durum().BordroDb, ay_); },
                  Komut::HataDavranisi::Uyari, this);
  izgara_->turleriYaz(turler_);
}

void Form_Ozel_Kesintiler::KisiYukle() {
  QHash<int, Para> satirlar;
  Komut::Calistir(QStringLiteral("Form_Ozel_Kesintiler:KisiYukle"),
                  [&] {
                    yukleme_ = Numaralama::KisiYukle(durum().BordroDb, personelNo_, ay_);
                    satirlar = OzelKesinti::KisiKesintileri(durum().BordroDb, personelNo_, ay_);
                  },
                  Komut::HataDavranisi::Uyari, this);
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  izgara_->kisiYaz(satirlar);
  davranis_->setChanged(false);
}

bool Form_Ozel_Kesintiler::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  bool tamam = false;
  Komut::Calistir(QStringLiteral("Form_Ozel_Kesintiler:Cmd_Kayit_Click"), [&] {
    try {
      OzelKesinti::Kaydet(durum().BordroDb, yukleme_, personelNo_, ay_, turler_, izgara_->secilenler());
      tamam = true;
    } catch (const IsHatasi& e) {
      if (!e.rutin().isEmpty()) throw;
      ui::showMessage({e.mesaj(), QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
    }
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  if (!tamam) return false;
  davranis_->setChanged(false);
  izgara_->degisiklikSifirla();
  return true;
}

void Form_Ozel_Kesintiler::Onceki() {
  if (!gezgin_ || !davranis_->confirmLeave() || !gezgin_->onceki()) return;
  personelNo_ = gezgin_->siraNo();
  if (turler_.isEmpty()) KesintiTurleriniYukle();
  KisiYukle();
}

void Form_Ozel_Kesintiler::Sonraki() {
  if (!gezgin_ || !davranis_->confirmLeave() || !gezgin_->sonraki()) return;
  personelNo_ = gezgin_->siraNo();
  if (turler_.isEmpty()) KesintiTurleriniYukle();
  KisiYukle();
}

// ---- frm_OzelKesintiListesi -------------------------------------------------------------------

frm_OzelKesintiListesi::frm_OzelKesintiListesi(const EkranHaklari&, const QString& kesintiTuru, QWidget* parent)
    : Liste(durum().donem, kesintiTuru),
      ListeFormu(Liste::liste, kesintiTuru == OzelKesinti::kDiger ? QStringLiteral("DİĞER KESİNTİ LİSTESİ")
                                                                   : QStringLiteral("ÖZEL KESİNTİ LİSTESİ"),
                 parent) {
  using L = OzelKesinti::OzelKesintiListesi;
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::pNo);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::pVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::pAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::pSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), L::pGorevYeri);

  auto* secim = new QGroupBox(QStringLiteral("Kesinti Seçimi"), this);
  secim->setObjectName(QStringLiteral("fraKesintiSecimi"));
  vaSpread2_ = new mvx::grid::GridView(secim);
  vaSpread2_->setObjectName(QStringLiteral("vaSpread2"));
  Komut::Calistir(QStringLiteral("frm_OzelKesintiListesi:Form_Load"), [this] { liste().TurleriYukle(); },
                  Komut::HataDavranisi::Uyari, this);
  vaSpread2_->setSheet(&liste().turler());
  vaSpread2_->setVisibleRowsHint(6);
  (new QVBoxLayout(secim))->addWidget(vaSpread2_);
  BordroKutulari::secenekSirasi(*this, {secim});
  // A click anywhere on a named row makes its kind the one chosen (its tick alone set).
  auto sec = [this](int, int satir) {
    if (satir > 0) liste().TurSec(satir);
    else if (liste().seciliSatir() > 0) liste().TurSec(liste().seciliSatir());
  };
  connect(vaSpread2_, &mvx::grid::GridView::cellClicked, this, sec);
  connect(vaSpread2_, &mvx::grid::GridView::buttonClicked, this, [this](int, int satir) {
    if (!liste().TurSec(satir)) {
      // A row without a kind takes no tick.
      liste().turler().setText(satir, OzelKesinti::OzelKesintiListesi::tSec, QStringLiteral("0"));
      if (liste().seciliSatir() > 0) liste().TurSec(liste().seciliSatir());
    }
  });
}
