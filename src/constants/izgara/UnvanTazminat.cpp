#include "constants/izgara/UnvanTazminat.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/durum/Durum.h"
#include "common/ekran/HataKutusu.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/BusyCursor.h"

namespace SabitIzgara {

namespace db = mvx::db;

DegerSutunu HarfinDegerSutunu(const QString& harf) {
  const QString h = harf.trimmed().toUpper();
  if (h == u"P" || h == u"E" || h == u"G" || h == u"C") return DegerSutunu::Puan;
  if (h == u"O" || h == u"A" || h == u"B") return DegerSutunu::Oran;
  return DegerSutunu::Tutar;
}

QString DegerSutunuAdi(DegerSutunu sutun) {
  switch (sutun) {
    case DegerSutunu::Puan: return QStringLiteral("Sb_Puan");
    case DegerSutunu::Oran: return QStringLiteral("Sb_Oran");
    case DegerSutunu::Tutar: break;
  }
  return QStringLiteral("Sb_Tutar");
}

SayiBicimi DegerSutunuBicimi(DegerSutunu sutun) {
  if (sutun == DegerSutunu::Tutar) return SayiBicimi{2, 0, 99999999999.99, true, false};
  // Points and rates are Double columns: "47,5" stays 47,5.
  return SayiBicimi{0, 0, 999999, false, false, kOranOndaligi};
}

QString TazminatSutunu::baslik() const { return ad + QStringLiteral(" (") + harf + u')'; }

TazminatSutunlari TazminatSutunlariOku(const db::Database& bordroDb, int ay) {
  TazminatSutunlari sutunlar;
  db::Cursor c = bordroDb.query(QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip FROM "
                                               "Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Taz_Sira"),
                                {ay});
  while (c.next()) {
    const qint64 sira = MGenel::NullToCurrency(c.value(0)).wholePart();
    if (sira < 1 || sira > kTazminatSutunSayisi) continue;
    sutunlar[size_t(sira - 1)] =
        TazminatSutunu{MGenel::NullToTrimmedString(c.value(1)), MGenel::NullToTrimmedString(c.value(2))};
  }
  return sutunlar;
}

QStringList GorevKodlariOku(const db::Database& sabitDb, const QString& gorevGrubu) {
  QStringList kodlar;
  db::Cursor c = sabitDb.query(
      QStringLiteral("SELECT GorevKodu FROM GorevTanimlari WHERE GorevGrubu = ? ORDER BY GorevSiraNo"),
      {gorevGrubu.trimmed()});
  while (c.next()) {
    const QString kod = MGenel::NullToTrimmedString(c.value(0));
    if (!kod.isEmpty()) kodlar << kod;
  }
  return kodlar;
}

UnvanDegerleri UnvanDegerleriOku(const db::Database& bordroDb, int ay, const QString& unvan,
                                 const TazminatSutunlari& sutunlar) {
  UnvanDegerleri degerler{};
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar[size_t(i - 1)];
    if (!sutun) continue;
    const DegerSutunu hangisi = HarfinDegerSutunu(sutun->harf);
    db::Cursor c = bordroDb.query(
        QStringLiteral("SELECT Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar FROM Sabit_UnvanTazminat_Bilgileri "
                       "WHERE Sb_Ay = ? AND Sb_Unvan = ? AND Sb_Taz_Sira = ? ORDER BY Sb_Derece"),
        {ay, unvan.trimmed(), i});
    while (c.next()) {
      const qint64 derece = MGenel::NullToCurrency(c.value(0)).wholePart();
      if (derece < 1 || derece > kUnvanDereceSayisi) continue;
      const Para puan = MGenel::NullToCurrency(c.value(1));
      const Para oran = MGenel::NullToCurrency(c.value(2));
      const Para tutar = MGenel::NullToCurrency(c.value(3));
      if (puan.isZero() && oran.isZero() && tutar.isZero()) continue;
      degerler[size_t(derece - 1)][size_t(i - 1)] =
          hangisi == DegerSutunu::Puan ? puan : hangisi == DegerSutunu::Oran ? oran : tutar;
    }
  }
  return degerler;
}

namespace {

// The value bound into its column: points and rates are Double columns, amounts Currency.
QVariant baglanacak(DegerSutunu sutun, const std::optional<Para>& deger) {
  const Para p = deger.value_or(Para());
  return sutun == DegerSutunu::Tutar ? QVariant::fromValue(p) : QVariant(p.toDouble());
}

// Writes one cell of the title: an existing row gets `sifirla` ? all three values 0 and then its
// letter's column : only its letter's column; a missing row is added with zeros besides.
void hucreYaz(const db::Database& bordroDb, int ay, const QString& unvan, int sira, int derece, DegerSutunu sutun,
              const std::optional<Para>& deger, bool sifirla) {
  const QString ad = DegerSutunuAdi(sutun);  // one of three fixed names
  const QString kume = sifirla ? QStringLiteral("Sb_Puan = 0, Sb_Oran = 0, Sb_Tutar = 0, %1 = ?").arg(ad)
                               : QStringLiteral("%1 = ?").arg(ad);
  const QVariant v = baglanacak(sutun, deger);
  const qint64 degisen = bordroDb.execute(
      QStringLiteral("UPDATE Sabit_UnvanTazminat_Bilgileri SET %1 "
                     "WHERE Sb_Ay = ? AND Sb_Taz_Sira = ? AND Sb_Unvan = ? AND Sb_Derece = ?")
          .arg(kume),
      {v, ay, sira, unvan, derece});
  if (degisen > 0) return;
  QVariant puan = 0.0, oran = 0.0, tutar = QVariant::fromValue(Para());
  (sutun == DegerSutunu::Puan ? puan : sutun == DegerSutunu::Oran ? oran : tutar) = v;
  bordroDb.execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri "
                                  "(Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {ay, unvan, sira, derece, puan, oran, tutar});
}

}  // namespace

void UnvanDegerleriYaz(const db::Database& bordroDb, int ay, const QString& unvan, const TazminatSutunlari& sutunlar,
                       const UnvanDegerleri& degerler) {
  const QString u = unvan.trimmed();
  db::UnitOfWork is(bordroDb);
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar[size_t(i - 1)];
    if (!sutun) continue;
    const DegerSutunu hangisi = HarfinDegerSutunu(sutun->harf);
    for (int g = 1; g <= kUnvanDereceSayisi; ++g)
      hucreYaz(bordroDb, ay, u, i, g, hangisi, degerler[size_t(g - 1)][size_t(i - 1)], true);
  }
  is.commit();
}

void UnvanHucreleriniYaz(const db::Database& bordroDb, int ay, const QString& unvan, const TazminatSutunlari& sutunlar,
                         const UnvanDegerleri& degerler) {
  const QString u = unvan.trimmed();
  db::UnitOfWork is(bordroDb);
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar[size_t(i - 1)];
    const DegerSutunu hangisi = sutun ? HarfinDegerSutunu(sutun->harf) : DegerSutunu::Tutar;
    for (int g = 1; g <= kUnvanDereceSayisi; ++g)
      hucreYaz(bordroDb, ay, u, i, g, hangisi, degerler[size_t(g - 1)][size_t(i - 1)], false);
  }
  is.commit();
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
