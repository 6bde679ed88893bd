/*
 * Builds a person's old and new career values and carries them from one promotion line to the
 * next. PersonelTerfiYukle fills Eski from the personnel row, copies it to Yeni and lays the main
 * plan line over it. For a line, TerfiSatiriOku overlays Yeni, and YeniDegerleriEskiyeAktar then
 * makes the result the starting point of the following line. The indicators are stored, not
 * derived on reading, so a change of grade, step or title in Yeni must be followed by
 * YeniGostergeleriHesapla.
 */
#include "promotions/TerfiDurumu.h"

#include "common/Okuyucular.h"
#include "engine/SigortaKapsami.h"

namespace Terfi {

namespace {

int durumTamSayi(const QVariant& v) { return int(MGenel::NullToCurrency(v).toLongBankers()); }
double durumSayi(const QVariant& v) { return MGenel::NullToCurrency(v).toDouble(); }

// The retirement additional indicator's grade: the actual grade when the month says so and the
// person holds no pooled post, else the retirement grade.
int emekliEkGostergeDerecesi(const TerfiAyi& ay, bool torbaKadro, int derece, int emekliDerece) {
  return ay.EmEkGostFiili() && !torbaKadro ? derece : emekliDerece;
}

}  // namespace

// Only the first letter after trimming counts, in either case: " hepsi" gives "H".
QString TurHarfi(const QString& kod) {
  const QString h = kod.trimmed().left(1).toUpper();
  if (h == QLatin1String("T") || h == QLatin1String("H") || h == QLatin1String("K") || h == QLatin1String("E"))
    return h;
  return {};
}

// The parts are printed without decimals, but the zero test is made on the unrounded value: 0.4 is
// not left out and prints as "0/".
QString CiftMetni(double a, double b) {
  QString m;
  if (a != 0) m = QString::number(a, 'f', 0) + u'/';
  if (b != 0) m += QString::number(b, 'f', 0);
  return m;
}

QString DereceKademeMetni(int derece, int kademe) { return QStringLiteral("%1/%2").arg(derece).arg(kademe); }

std::optional<TerfiDurumu> PersonelTerfiYukle(const TerfiAyi& ay, const mvx::db::Database& db, qint32 perNo,
                                              const QString& adSoyad) {
  // The person and the generation first: whatever moves his number after this is refused at save.
  Numaralama::Yukleme yukleme = Numaralama::KisiYukle(db, perNo, ay.Ay);
  // One row is read; the order by rowid fixes which one it is should the person have several in
  // the month.
  mvx::db::Cursor c = db.query(
      QStringLiteral("SELECT Per_Gorev, Per_KidemYili, Per_Makam_Gosterge, Per_Derece, Per_Kademe, "
                     "Per_Muktesep_Derece, Per_Muktesep_Kademe, Per_Muktesep_IlaveEkGos, Per_Ucretli, "
                     "Per_Kadro_Durumu, Per_Lojman_Tazminati_Var, Per_Vekilmi, Per_TorbaKadro, Per_15102008Sonrasi, "
                     "Per_Maas_Orani, Per_Maas_Orani_Esas, Per_Ise_Ilk_Giris_Tarihi, Per_Ilk_Giris_Tarih "
                     "FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ? "
                     "ORDER BY rowid"),
      {perNo, ay.Ay});
  if (!c.next()) return std::nullopt;
  TerfiDurumu d;
  d.PerNo = perNo;
  d.Yukleme = std::move(yukleme);
  d.AdSoyad = adSoyad;
  Degerler& e = d.Eski;
  e.Unvan = MGenel::NullToTrimmedString(c.value(0));
  e.KidemYili = durumSayi(c.value(1));
  e.Makam = durumSayi(c.value(2));
  e.Derece = durumTamSayi(c.value(3));
  e.Kademe = durumTamSayi(c.value(4));
  e.EmekliDerece = durumTamSayi(c.value(5));
  e.EmekliKademe = durumTamSayi(c.value(6));
  d.IlaveEkGosterge = durumSayi(c.value(7));
  KisiBayraklari& k = d.Kisi;
  // The same column is read twice: value 4 sets this flag, and the whole number is kept in
  // PersonelTuru.
  k.Sozlesmeli = durumTamSayi(c.value(8)) == 4;
  k.Acikta = MGenel::NullToTrimmedString(c.value(9)).left(2) == QLatin1String("06");
  k.Lojman = MGenel::NullToBoolean(c.value(10));
  k.Vekil = MGenel::NullToBoolean(c.value(11));
  k.TorbaKadro = MGenel::NullToBoolean(c.value(12));
  k.Sonrasi2008 = MGenel::NullToBoolean(c.value(13));
  k.PersonelTuru = durumTamSayi(c.value(8));
  k.IlkGiris = Hesaplama::IlkGirisTarihi(mvx::common::degerTarih(c.value(16)).value_or(QDate()),
                                         mvx::common::degerTarih(c.value(17)).value_or(QDate()));
  // A stored 80 becomes the factor 0.8.
  k.MaasOrani = durumSayi(c.value(14)) / 100.0;
  const QString esas = MGenel::NullToTrimmedString(c.value(15));
  // "2/3" gives the pair (2, 3); a text without a slash leaves Kesir empty. A zero divisor is kept
  // here and refused in TazminatHesapla when the fraction is applied.
  if (const qsizetype bolu = esas.indexOf(u'/'); bolu >= 0)
    k.Kesir = std::make_pair(MGenel::NullToCurrency(esas.left(bolu).trimmed()).toDouble(),
                             MGenel::NullToCurrency(esas.mid(bolu + 1).trimmed()).toDouble());
  e.Gosterge = ay.Gosterge(e.Derece, e.Kademe);
  e.EkGosterge = ay.EkGosterge(e.Derece, e.Unvan);
  e.EmekliGosterge = ay.Gosterge(e.EmekliDerece, e.EmekliKademe);
  // The person's extra indicator is added to the old side only; YeniGostergeleriHesapla makes up
  // for that on the new side.
  e.EmekliEkGosterge =
      ay.EkGosterge(emekliEkGostergeDerecesi(ay, k.TorbaKadro, e.Derece, e.EmekliDerece), e.Unvan) + d.IlaveEkGosterge;

  // Starting from a copy makes every value the plan leaves out equal on both sides, so its
  // difference is 0.
  d.Yeni = d.Eski;
  d.Plan = PlanOku(db, perNo);
  if (d.Plan) {
    const TerfiPlani& p = *d.Plan;
    d.MaastaHesapla = p.Per_MaastaHesapla;
    d.FarkliTerfiVar = p.Per_FarkliTerfiVar;
    d.BitisVar = p.Per_TerfiBitisVar;
    // Title and office points are taken here because a TerfiSatiri does not carry them; an empty
    // title or 0 points keeps the old value.
    if (!p.Per_YUnvan.trimmed().isEmpty()) d.Yeni.Unvan = p.Per_YUnvan.trimmed();
    if (p.Per_YMakam_Puan != 0) d.Yeni.Makam = p.Per_YMakam_Puan;
    // SatirDegerleri reads both Eski and Plan, so those must be filled before this call.
    const TerfiSatiri ana = SatirDegerleri(d, 0);
    d.Yeni.KidemYili = ana.YeniKidemYili;
    d.Yeni.Derece = ana.YeniDerece;
    d.Yeni.Kademe = ana.YeniKademe;
    d.Yeni.EmekliDerece = ana.YeniEmekliDerece;
    d.Yeni.EmekliKademe = ana.YeniEmekliKademe;
  }
  // Runs without a plan too, as the title and grades of Yeni are then those of Eski.
  YeniGostergeleriHesapla(ay, d);
  return d;
}

TerfiSatiri SatirDegerleri(const TerfiDurumu& d, int n) {
  TerfiSatiri s;
  const Degerler& e = d.Eski;
  if (n <= 1) {
    s.YeniKidemYili = e.KidemYili;
    s.YeniDerece = e.Derece;
    s.YeniKademe = e.Kademe;
    s.YeniEmekliDerece = e.EmekliDerece;
    s.YeniEmekliKademe = e.EmekliKademe;
  }
  if (!d.Plan || n < 0 || n > kSonSatir) return s;
  const TerfiSeti& t = d.Plan->Set[size_t(n <= 1 ? 0 : n)];
  if (n <= 1) {
    s.Tur = TurHarfi(t.Kod);
    s.TarFiili = TarihMetni(t.TarFiili);
    s.TarEmekli = TarihMetni(t.TarEmekli);
    s.TarKidem = TarihMetni(t.TarKidem);
    double kidem = t.YKidemYili != 0 ? t.YKidemYili : e.KidemYili;
    // A planned seniority of 27 with a present one of 12 gives 12.
    if (kidem == 0 || kidem > 25) kidem = e.KidemYili;
    s.YeniKidemYili = kidem;
    if (t.YDerece != 0) s.YeniDerece = t.YDerece;
    if (t.YKademe != 0) s.YeniKademe = t.YKademe;
    if (t.YEmekliDerece != 0) s.YeniEmekliDerece = t.YEmekliDerece;
    if (t.YEmekliKademe != 0) s.YeniEmekliKademe = t.YEmekliKademe;
    return s;
  }
  s.Tur = TurHarfi(t.Kod);
  // A detail line with a blank kind returns before its dates and grades are read, so values left
  // in its set do not show.
  if (t.Kod.trimmed().isEmpty()) return s;
  s.TarFiili = TarihMetni(t.TarFiili);
  s.TarEmekli = TarihMetni(t.TarEmekli);
  s.TarKidem = TarihMetni(t.TarKidem);
  if (t.YKidemYili > 0 && t.YKidemYili < 26) s.YeniKidemYili = t.YKidemYili;
  s.YeniDerece = t.YDerece;
  s.YeniKademe = t.YKademe;
  s.YeniEmekliDerece = t.YEmekliDerece;
  s.YeniEmekliKademe = t.YEmekliKademe;
  return s;
}

void YeniGostergeleriHesapla(const TerfiAyi& ay, TerfiDurumu& d) {
  Degerler& y = d.Yeni;
  y.Gosterge = ay.Gosterge(y.Derece, y.Kademe);
  y.EkGosterge = ay.EkGosterge(y.Derece, y.Unvan);
  y.EmekliGosterge = ay.Gosterge(y.EmekliDerece, y.EmekliKademe);
  y.EmekliEkGosterge = ay.EkGosterge(emekliEkGostergeDerecesi(ay, d.Kisi.TorbaKadro, y.Derece, y.EmekliDerece), y.Unvan);
  // With an old value of 3000 + 600 extra = 3600, a new table value of 3000 is lifted to 3600 and
  // the difference is 0; a new value of 4000 stays 4000, and 0 stays 0.
  if (d.Eski.EmekliEkGosterge > y.EmekliEkGosterge && d.IlaveEkGosterge > 0 && y.EmekliEkGosterge > 0)
    y.EmekliEkGosterge = d.Eski.EmekliEkGosterge;
}

// A zero on the line keeps what Yeni already holds, which may come from the line before: lines
// build on each other, so they must be read in order.
bool TerfiSatiriOku(const TerfiAyi& ay, TerfiDurumu& d, const TerfiSatiri& satir) {
  const QString tur = TurHarfi(satir.Tur);
  if (tur.isEmpty()) return false;
  d.Tur = tur;
  if (satir.YeniKidemYili != 0 && satir.YeniKidemYili < 26) d.Yeni.KidemYili = satir.YeniKidemYili;
  if (satir.YeniDerece > 0) d.Yeni.Derece = satir.YeniDerece;
  if (satir.YeniKademe > 0) d.Yeni.Kademe = satir.YeniKademe;
  if (satir.YeniEmekliDerece > 0) d.Yeni.EmekliDerece = satir.YeniEmekliDerece;
  if (satir.YeniEmekliKademe > 0) d.Yeni.EmekliKademe = satir.YeniEmekliKademe;
  YeniGostergeleriHesapla(ay, d);
  return true;
}

// As the old title stays, a title change of the plan is still seen as a change on the following
// lines. The indicators are copied rather than looked up again, so a retirement additional
// indicator kept by YeniGostergeleriHesapla passes on unchanged.
void YeniDegerleriEskiyeAktar(TerfiDurumu& d) {
  Degerler& e = d.Eski;
  const Degerler& y = d.Yeni;
  e.KidemYili = y.KidemYili;
  e.Derece = y.Derece;
  e.Kademe = y.Kademe;
  e.EmekliDerece = y.EmekliDerece;
  e.EmekliKademe = y.EmekliKademe;
  e.Gosterge = y.Gosterge;
  e.EkGosterge = y.EkGosterge;
  e.EmekliGosterge = y.EmekliGosterge;
  e.EmekliEkGosterge = y.EmekliEkGosterge;
}

}  // namespace Terfi
