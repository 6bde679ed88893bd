#include "constants/izgara/AylikIzgaralar.h"

#include <QLabel>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "constants/SabitKodlamalari.h"
#include "platform/db/Schema.h"

namespace SabitIzgara {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

constexpr double kEnBuyukTutar = 999999999999.99;
// Amounts with thousands marks; in the bracket and deduction grids 0 shows as an empty cell.
const SayiBicimi kTutar{2, 0, kEnBuyukTutar, true, false};
const SayiBicimi kBosSifirliTutar{2, 0, kEnBuyukTutar, true, true};
const SayiBicimi kEkGosterge{0, 0, 999999999, false, false};
// The pension-allowance rate of a band is a percentage of the indicator, not of a whole: the
// default bands reach 240, so rates up to 999 are taken.
const SayiBicimi kEmekliOrani{2, 0, 999, false, false, kOranOndaligi};

void basliklar(mvx::grid::Sheet& s, const QStringList& adlar) {
  for (int c = 1; c <= adlar.size(); ++c) s.setText(0, c, adlar[c - 1]);
}

}  // namespace

// ---- income-tax brackets --------------------------------------------------------------------

GelirVergisiIzgarasi::GelirVergisiIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("SpGelirVergisi"), kSatirSayisi, 3, parent) {
  basliklar(tablo(), {QStringLiteral("Başlangıç"), QStringLiteral("Bitiş"), QStringLiteral("Oran (%)")});
  sayiSutunu(1, kBosSifirliTutar);
  sayiSutunu(2, kBosSifirliTutar);
  sayiSutunu(3, SayiBicimi{2, 0, 100, true, true, kOranOndaligi});
}

void GelirVergisiIzgarasi::yukle(int ay) { goster(Sabitler::GelirVergisiDilimleriOku(durum().BordroDb, ay)); }

void GelirVergisiIzgarasi::goster(const std::vector<Sabitler::GelirVergisiDilimi>& dilimler) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  tablo().ensureMinRows(int(dilimler.size()));
  int r = 0;
  for (const auto& d : dilimler) {
    ++r;
    hucreYaz(r, 1, d.Sb_Baslangic);
    hucreYaz(r, 2, d.Sb_Bitis);
    hucreYaz(r, 3, d.Sb_Yuzde);
  }
  saklananlariYenile();
}

std::vector<Sabitler::GelirVergisiDilimi> GelirVergisiIzgarasi::satirlar() const {
  std::vector<Sabitler::GelirVergisiDilimi> v;
  for (int r = 1; r <= tablo().maxRows(); ++r) v.push_back({hucreTutari(r, 1), hucreTutari(r, 2), hucreTutari(r, 3)});
  return v;
}

// ---- lodging allowance bands ----------------------------------------------------------------

LojmanTazminatIzgarasi::LojmanTazminatIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("SpLojmanTazminati"), kSatirSayisi, 3, parent) {
  basliklar(tablo(), {QStringLiteral("Ek Göst. Başl. =,>"), QStringLiteral("Ek Göst. Bitiş = , >"),
                      QStringLiteral("Tutar")});
  sayiSutunu(1, kEkGosterge);
  sayiSutunu(2, kEkGosterge);
  sayiSutunu(3, kTutar);
  // A click in the grid marks the screen changed, as its cell changes do.
  connect(&izgara(), &mvx::grid::GridView::cellClicked, this, [this](int sutun, int satir) {
    if (this->haklar().yazma && satir >= 1 && sutun >= 1 && izgara().hasFocus()) degisiklikVar();
  });
}

void LojmanTazminatIzgarasi::yukle(int ay) { goster(Sabitler::LojmanTazminatlariOku(durum().BordroDb, ay)); }

void LojmanTazminatIzgarasi::goster(const std::vector<Sabitler::LojmanTazminati>& bantlar) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  tablo().ensureMinRows(int(bantlar.size()));
  int r = 0;  // the bands in key order fill rows 1, 2, ...
  for (const auto& b : bantlar) {
    ++r;
    hucreYaz(r, 1, b.Sb_Baslangic_EkGosterge);
    hucreYaz(r, 2, b.Sb_Bitis_EkGosterge);
    hucreYaz(r, 3, b.Sb_Tutar);
  }
  saklananlariYenile();
}

std::vector<Sabitler::LojmanTazminati> LojmanTazminatIzgarasi::satirlar() const {
  std::vector<Sabitler::LojmanTazminati> v;
  for (int r = 1; r <= tablo().maxRows(); ++r)
    if (!tablo().text(r, 1).trimmed().isEmpty()) v.push_back({r, hucreTutari(r, 1), hucreTutari(r, 2), hucreTutari(r, 3)});
  return v;
}

// ---- pension compensation bands ------------------------------------------------------------

EmekliTazminatIzgarasi::EmekliTazminatIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("vaEmekliTazminatOran"), Sabitler::kEmekliBantSayisi, 3, parent) {
  basliklar(tablo(), {QStringLiteral("Ek Gösterge Başl. =,>"), QStringLiteral("Ek Gösterge Bitiş = , >"),
                      QStringLiteral("Oran %")});
  sayiSutunu(1, kEkGosterge);
  sayiSutunu(2, kEkGosterge);
  sayiSutunu(3, kEmekliOrani);
}

void EmekliTazminatIzgarasi::yukle(int ay) { goster(Sabitler::EmekliTazminatOranlariOku(durum().BordroDb, ay)); }

void EmekliTazminatIzgarasi::goster(const std::vector<Sabitler::EmekliTazminatOrani>& bantlar) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  for (const auto& b : bantlar) {
    if (b.Sb_Key < 1 || b.Sb_Key > Sabitler::kEmekliBantSayisi) continue;
    hucreYaz(b.Sb_Key, 1, b.Sb_Baslangic_EkGosterge);
    hucreYaz(b.Sb_Key, 2, b.Sb_Bitis_EkGosterge);
    hucreYaz(b.Sb_Key, 3, b.Sb_Emekli_Taz_Oran);
  }
  saklananlariYenile();
}

std::vector<Sabitler::EmekliTazminatOrani> EmekliTazminatIzgarasi::satirlar() const {
  std::vector<Sabitler::EmekliTazminatOrani> v;
  for (int r = 1; r <= Sabitler::kEmekliBantSayisi; ++r)
    v.push_back({r, hucreTutari(r, 1), hucreTutari(r, 2), hucreTutari(r, 3)});
  return v;
}

// ---- special deductions ----------------------------------------------------------------------

OzelKesintiIzgarasi::OzelKesintiIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("Sp_Ozel_Kesintiler"), kSatirSayisi, 3, parent) {
  basliklar(tablo(), {QStringLiteral("Kesinti Adı"), QStringLiteral("Tutar"), QStringLiteral("gizli kesinti türü")});
  tablo().setFormat(CellRange::column(1), CellFormat::edit(50));
  sayiSutunu(2, kBosSifirliTutar);
  tablo().setColHidden(3, true);  // the name as read
}

void OzelKesintiIzgarasi::yukle(int ay) { goster(Sabitler::OzelKesintilerOku(durum().BordroDb, ay)); }

void OzelKesintiIzgarasi::goster(const std::vector<Sabitler::OzelKesinti>& kesintiler) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  int sira = 0;
  for (const auto& k : kesintiler) {
    ++sira;
    const int r = k.Sb_Ozel_Kes_No > 0 ? k.Sb_Ozel_Kes_No : sira;
    tablo().ensureMinRows(r);
    hucreYaz(r, 1, k.Sb_Kesinti_Turu);
    hucreYaz(r, 2, k.Sb_Tutar);
    hucreYaz(r, 3, k.Sb_Kesinti_Turu);
  }
  saklananlariYenile();
}

std::vector<Sabitler::OzelKesinti> OzelKesintiIzgarasi::satirlar() const {
  std::vector<Sabitler::OzelKesinti> v;
  for (int r = 1; r <= tablo().maxRows(); ++r)
    if (!tablo().text(r, 1).trimmed().isEmpty()) v.push_back({r, tablo().text(r, 1), hucreTutari(r, 2)});
  return v;
}

// ---- other deduction names -------------------------------------------------------------------

DigerKesintiIzgarasi::DigerKesintiIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("Sp_Diger_Kesintiler"), Sabitler::kDigerKesintiSayisi, 2, parent) {
  basliklar(tablo(), {QStringLiteral("Kesinti Kodu"), QStringLiteral("Kesinti Adı")});
  tablo().setFormat(CellRange::column(1), CellFormat::edit(10));
  tablo().setFormat(CellRange::column(2), CellFormat::edit(50));
}

void DigerKesintiIzgarasi::yukle(int ay) { goster(Sabitler::DigerKesintiAdlariOku(durum().BordroDb, ay)); }

void DigerKesintiIzgarasi::goster(const std::vector<Sabitler::DigerKesintiAdi>& adlar) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  for (const auto& a : adlar) {
    if (a.Sb_Key < 1 || a.Sb_Key > Sabitler::kDigerKesintiSayisi) continue;
    hucreYaz(a.Sb_Key, 1, a.Sb_Kes_Kodu);
    hucreYaz(a.Sb_Key, 2, a.Sb_Diger_Kesinti_Adi);
  }
  saklananlariYenile();
}

std::vector<Sabitler::DigerKesintiAdi> DigerKesintiIzgarasi::satirlar() const {
  std::vector<Sabitler::DigerKesintiAdi> v;
  for (int r = 1; r <= Sabitler::kDigerKesintiSayisi; ++r) v.push_back({r, tablo().text(r, 1), tablo().text(r, 2)});
  return v;
}

// ---- contract-year rates ----------------------------------------------------------------------

SozlesmeYilIzgarasi::SozlesmeYilIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("vspSozlesmeliYil"), kSatirSayisi, 3, parent) {
  basliklar(tablo(), {QStringLiteral("Başlangıç Yıl"), QStringLiteral("Bitiş Yıl"), QStringLiteral("Oran (%)")});
  sayiSutunu(1, SayiBicimi{0, 0, 999, false, false});
  sayiSutunu(2, SayiBicimi{0, 0, 999, false, false});
  sayiSutunu(3, SayiBicimi{2, 0, 999.99, false, false, kOranOndaligi});
}

void SozlesmeYilIzgarasi::yukle(int) {
  // An older shared database may lack the table: the grid then stays empty and is not saved.
  if (!mvx::db::tableExists(durum().SabitDb, QStringLiteral("SozlesmeYilOranlari"))) {
    temizle();
    return;
  }
  goster(Sabitler::SozlesmeYilOranlariOku(durum().SabitDb));
}

void SozlesmeYilIzgarasi::goster(const std::vector<Sabitler::SozlesmeYilOrani>& oranlar) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  tablo().clear();
  tablo().ensureMinRows(int(oranlar.size()));
  int r = 0;
  for (const auto& o : oranlar) {
    ++r;
    hucreYaz(r, 1, Para::fromDoubleBankers(o.Baslangic));
    hucreYaz(r, 2, Para::fromDoubleBankers(o.Bitis));
    hucreYaz(r, 3, Para::fromDoubleBankers(o.Oran));
  }
  saklananlariYenile();
  yuklendi_ = true;
}

void SozlesmeYilIzgarasi::temizle() {
  SabitIzgarasi::temizle();
  yuklendi_ = false;
}

std::vector<Sabitler::SozlesmeYilOrani> SozlesmeYilIzgarasi::satirlar() const {
  std::vector<Sabitler::SozlesmeYilOrani> v;
  for (int r = 1; r <= tablo().maxRows(); ++r)
    v.push_back({r, hucreTutari(r, 1).toDouble(), hucreTutari(r, 2).toDouble(), hucreTutari(r, 3).toDouble()});
  return v;
}

void SozlesmeYilIzgarasi::kayitVerisi(Sabitler::AySabitleri& degerler) const {
  if (yuklendi_) degerler.sozlesmeYilOranlari = satirlar();
}

// ---- union-aid months -------------------------------------------------------------------------

SendikaAylariIzgarasi::SendikaAylariIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("SPR_SENDIKA_YARDIM_AYLARI"), 12, 1, parent) {
  tablo().setText(0, 1, QStringLiteral("Ver"));
  for (int m = 1; m <= 12; ++m) tablo().setText(m, 0, Module_Ortak::AyMenuBasligi(m));
  tablo().setFormat(CellRange::column(1), CellFormat::check());
}

void SendikaAylariIzgarasi::yukle(int ay) {
  const auto kayit = Sabitler::SabitBilgileriOku(durum().BordroDb, ay);
  if (kayit)
    goster(kayit->Sb_SendikaYardimiAylari);
  else
    temizle();
}

void SendikaAylariIzgarasi::goster(const QVariant& sutun) {
  const std::array<bool, 12> aylar = Sabitler::SendikaYardimiAylariCoz(sutun);
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  for (int m = 1; m <= 12; ++m) tablo().setTicked(m, 1, aylar[size_t(m - 1)]);
  saklananlariYenile();
}

QString SendikaAylariIzgarasi::deger() const {
  std::array<bool, 12> aylar{};
  for (int m = 1; m <= 12; ++m) aylar[size_t(m - 1)] = tablo().isTicked(m, 1);
  return Sabitler::SendikaYardimiAylariYaz(aylar);
}

void SendikaAylariIzgarasi::kayitVerisi(Sabitler::AySabitleri& degerler) const {
  degerler.kayit.Sb_SendikaYardimiAylari = deger();
  sutunEkle(degerler.sutunlar, QStringLiteral("Sb_SendikaYardimiAylari"));
}

void SendikaAylariIzgarasi::temizle() {
  for (int m = 1; m <= 12; ++m) tablo().setTicked(m, 1, false);
  saklananlariYenile();
}

// ---- surety base items ------------------------------------------------------------------------

KefaletIzgarasi::KefaletIzgarasi(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("Sp_Kefalet"), 4, 2, parent) {
  auto* aciklama = new QLabel(QStringLiteral("Kefalet Matrahına dahil edilecek kalemleri işaretleyiniz."), this);
  aciklama->setWordWrap(true);
  yerlesim()->insertWidget(0, aciklama);
  const QStringList kalemler{QStringLiteral("Tutar"), QStringLiteral("Ektutar"), QStringLiteral("Kıdem Aylık"),
                             QStringLiteral("İş Güçlüğü")};
  tablo().setFormat(CellRange::column(1), CellFormat::staticText());
  tablo().setFormat(CellRange::column(2), CellFormat::check());
  for (int r = 1; r <= 4; ++r) tablo().setText(r, 1, kalemler[r - 1]);
  tablo().setRowHidden(0, true);  // a list of items to tick: no column letters over it
  saklananlariYenile();
}

void KefaletIzgarasi::yukle(int ay) {
  const auto kayit = Sabitler::SabitBilgileriOku(durum().BordroDb, ay);
  if (kayit)
    goster(kayit->Sb_Kefalet_Hesabi);
  else
    temizle();
}

void KefaletIzgarasi::goster(const QVariant& sutun) {
  const std::array<bool, 4> kalemler = Sabitler::KefaletHesabiCoz(sutun);
  for (int r = 1; r <= 4; ++r) tablo().setTicked(r, 2, kalemler[size_t(r - 1)]);
  saklananlariYenile();
}

QString KefaletIzgarasi::deger() const {
  std::array<bool, 4> kalemler{};
  for (int r = 1; r <= 4; ++r) kalemler[size_t(r - 1)] = tablo().isTicked(r, 2);
  return Sabitler::KefaletHesabiYaz(kalemler);
}

void KefaletIzgarasi::kayitVerisi(Sabitler::AySabitleri& degerler) const {
  degerler.kayit.Sb_Kefalet_Hesabi = deger();
  sutunEkle(degerler.sutunlar, QStringLiteral("Sb_Kefalet_Hesabi"));
}

void KefaletIzgarasi::temizle() {
  for (int r = 1; r <= 4; ++r) tablo().setTicked(r, 2, false);
  saklananlariYenile();
}

}  // namespace SabitIzgara
