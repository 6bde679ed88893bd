#include "constants/izgara/UnvanTazminat.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/durum/Durum.h"
#include "common/ekran/HataKutusu.h"
#include "platform/ui/BusyCursor.h"

namespace SabitIzgara {

namespace db = mvx::db;

SayiBicimi DegerSutunuBicimi(DegerSutunu sutun) {
  if (sutun == DegerSutunu::Tutar) return SayiBicimi{2, 0, 99999999999.99, true, false};
  // Points and rates are Double columns: "47,5" stays 47,5.
  return SayiBicimi{0, 0, 999999, false, false, kOranOndaligi};
}

std::optional<HucreKonumu> UnvanIzgarasiTusHedefi(int tus, int satir, int sutun) {
  const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
  if ((enter || tus == Qt::Key_Down) && satir == kUnvanDereceSayisi)
    return HucreKonumu{1, sutun >= kTazminatSutunSayisi ? 1 : sutun + 1};
  if (enter) return HucreKonumu{satir + 1, sutun};
  if (tus == Qt::Key_Up && satir == 1) return HucreKonumu{kUnvanDereceSayisi, sutun <= 1 ? kTazminatSutunSayisi : sutun - 1};
  return std::nullopt;
}

// ---- the panel ------------------------------------------------------------------------------

UnvanTazminatPaneli::UnvanTazminatPaneli(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("SpTablo"), kUnvanDereceSayisi, kTazminatSutunSayisi, parent),
      gorevler_(new mvx::grid::GridView(this)),
      lblGorev_(new QLabel(this)),
      varsayilan_(new QPushButton(QStringLiteral("Varsayılan Bilgileri Yükle"), this)) {
  setObjectName(QStringLiteral("UnvanTazminatPaneli"));
  gorevler_->setObjectName(QStringLiteral("vspGorevler"));
  gorevler_->sheet().setMaxCols(1);
  gorevler_->sheet().setMaxRows(0);
  gorevler_->sheet().setText(0, 1, QStringLiteral("Ünvan/Görev"));
  gorevler_->setOperationMode(mvx::grid::GridView::OperationMode::ReadOnly);
  lblGorev_->setObjectName(QStringLiteral("lblGorev"));
  varsayilan_->setObjectName(QStringLiteral("cmdVarsayilanBilgiler"));

  yerlesim()->removeWidget(&izgara());
  auto* yan = new QHBoxLayout;
  yan->addWidget(gorevler_);
  auto* sag = new QVBoxLayout;
  sag->addWidget(lblGorev_);
  sag->addWidget(&izgara(), 1);
  yan->addLayout(sag, 1);
  yerlesim()->addLayout(yan, 1);
  yerlesim()->addWidget(varsayilan_, 0, Qt::AlignRight);

  tablo().setText(0, 0, kKoseMetni);
  for (int g = 1; g <= kUnvanDereceSayisi; ++g) tablo().setText(g, 0, QString::number(g));
  sutunlariKur();

  // A click on a title, or a key that moves to another one, shows that title's grid.
  connect(gorevler_, &mvx::grid::GridView::cellClicked, this, [this](int, int satir) {
    if (satir >= 1) unvanSec(gorevler_->sheet().text(satir, 1));
  });
  connect(gorevler_, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
    izgara().setActiveCell(1, 1);
    izgara().setFocus();
    *islendi = true;
  });
  connect(&izgara(), &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (izgara().editMode()) return;
    const auto hedef = UnvanIzgarasiTusHedefi(e->key(), izgara().activeRow(), izgara().activeCol());
    if (!hedef) return;
    izgara().setActiveCell(hedef->satir, hedef->sutun);
    *islendi = true;
  });
  // Enter runs down the grades; on the last grade the key rule above takes it to the next column.
  izgara().setEnterAction(mvx::grid::GridView::EnterAction::NextRow);
  // Enter in an open editor ends the edit inside the grid and never reaches keyDown: the open
  // editor is watched for it (ahead of the grid's own filter, which consumes the key), so that the
  // last grade moves on to the next column there too.
  connect(&izgara(), &mvx::grid::GridView::editModeChanged, this, [this](int, int, bool aciliyor, bool) {
    if (!aciliyor) return;
    for (QWidget* editor : izgara().viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      editor->installEventFilter(this);
  });
  connect(varsayilan_, &QPushButton::clicked, this, &UnvanTazminatPaneli::varsayilanIstendi);
}

bool UnvanTazminatPaneli::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::KeyPress && izgara().editMode()) {
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && izgara().activeRow() == kUnvanDereceSayisi) {
      const auto hedef = UnvanIzgarasiTusHedefi(tus, izgara().activeRow(), izgara().activeCol());
      // After the grid has ended the edit (it stays on the last grade).
      QMetaObject::invokeMethod(
          this, [this, hedef] { izgara().setActiveCell(hedef->satir, hedef->sutun); }, Qt::QueuedConnection);
    }
  }
  return SabitIzgarasi::eventFilter(nesne, olay);
}

void UnvanTazminatPaneli::sutunlariKur() {
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar_[size_t(i - 1)];
    tablo().setText(0, i, sutun ? sutun->baslik() : QString());
    sayiSutunu(i, DegerSutunuBicimi(sutun ? HarfinDegerSutunu(sutun->harf) : DegerSutunu::Tutar));
  }
}

void UnvanTazminatPaneli::temizle() {
  SabitIzgarasi::temizle();
  gorevler_->sheet().setMaxRows(0);
  lblGorev_->clear();
}

void UnvanTazminatPaneli::yukle(int ay) {
  ay_ = ay;
  temizle();
  const QStringList kodlar = GorevKodlariOku(durum().SabitDb, durum().AktifGorevGrubu);
  mvx::grid::Sheet& liste = gorevler_->sheet();
  {
    mvx::grid::Sheet::UpdateBatch toplu(liste);
    liste.setMaxRows(int(kodlar.size()));
    for (int r = 1; r <= kodlar.size(); ++r) liste.setText(r, 1, kodlar[r - 1]);
  }
  sutunlar_ = TazminatSutunlariOku(durum().BordroDb, ay);
  sutunlariKur();
  lblGorev_->setText(liste.text(1, 1));
  degerleriGoster();
}

void UnvanTazminatPaneli::unvanSec(const QString& unvan) {
  lblGorev_->setText(unvan);
  degerleriGoster();
}

QString UnvanTazminatPaneli::unvan() const { return lblGorev_->text().trimmed(); }

void UnvanTazminatPaneli::degerleriGoster() {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  if (!unvan().isEmpty()) {
    const UnvanDegerleri d = UnvanDegerleriOku(durum().BordroDb, ay_, unvan(), sutunlar_);
    for (int g = 1; g <= kUnvanDereceSayisi; ++g)
      for (int i = 1; i <= kTazminatSutunSayisi; ++i)
        if (const auto& v = d[size_t(g - 1)][size_t(i - 1)]) hucreYaz(g, i, *v);
  }
  saklananlariYenile();
}

UnvanDegerleri UnvanTazminatPaneli::degerler() const {
  UnvanDegerleri d{};
  for (int g = 1; g <= kUnvanDereceSayisi; ++g)
    for (int i = 1; i <= kTazminatSutunSayisi; ++i)
      if (!tablo().text(g, i).isEmpty()) d[size_t(g - 1)][size_t(i - 1)] = hucreTutari(g, i);
  return d;
}

void UnvanTazminatPaneli::kaydet(int ay) const {
  if (unvan().isEmpty()) return;  // no title shown: nothing to store under
  UnvanHucreleriniYaz(durum().BordroDb, ay, unvan(), sutunlar_, degerler());
}

void UnvanTazminatPaneli::aylaraKaydet(int ay) const {
  if (unvan().isEmpty()) return;
  UnvanDegerleriYaz(durum().BordroDb, ay, unvan(), sutunlar_, degerler());
}

bool UnvanTazminatPaneli::hucreKabulEdildi(int, int) {
  // Without a month or a title there is no row the value could belong to.
  if (!Sabitler::GecerliAy(ay_) || unvan().isEmpty()) return false;
  mvx::ui::BusyCursor bekle;
  try {
    aylaraKaydet(ay_);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Sabit:UnvanTazminatKaydet"));
  }
  return true;  // stored at once: the screen is not changed by it
}

}  // namespace SabitIzgara
