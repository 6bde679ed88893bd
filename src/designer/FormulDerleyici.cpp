#include "designer/FormulDerleyici.h"

#include <limits>

#include "platform/text/CheckedNumber.h"

#include "platform/text/Regional.h"

namespace Dizayn {

std::optional<qint32> clsFormulDetay::no() const {
  return mvx::text::checkedInt(dblSahaNo, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

FormulDerleyici::FormulDerleyici(OgeOkuyucu ogeler, SahaDegeri sahaDegeri, GirisDegeri girisDegeri,
                                 SutunTablosu sutunTablosu)
    : ogeler_(std::move(ogeler)),
      sahaDegeri_(std::move(sahaDegeri)),
      girisDegeri_(std::move(girisDegeri)),
      sutunTablosu_(std::move(sutunTablosu)) {}

std::optional<double> FormulDerleyici::Sayi(const QVariant& deger) {
  if (!deger.isValid() || deger.isNull()) return 0.0;
  switch (deger.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: return deger.toDouble();
    default: break;
  }
  const QString s = deger.toString().trimmed();
  if (s.isEmpty()) return 0.0;
  if (const auto v = mvx::text::parseRegionalDouble(s)) return *v;
  bool tamam = false;
  const double v = s.toDouble(&tamam);
  if (tamam) return v;
  return std::nullopt;
}

bool FormulDerleyici::derle(qint32 no, bool detay, QSet<qint32>& yol, QString& ifade, QVariantList& degerler,
                            const IcFormulDegeri* icFormul) const {
  if (yol.contains(no)) return false;
  const auto ogeler = ogeler_(no);
  if (!ogeler) return false;
  yol.insert(no);
  struct Cik {
    QSet<qint32>& y;
    qint32 n;
    ~Cik() { y.remove(n); }
  } cik{yol, no};
  if (ogeler->isEmpty()) {
    ifade += QStringLiteral("0");
    return true;
  }
  auto deger = [&](double d) {
    ifade += QStringLiteral("(?)");
    degerler << d;
  };
  for (const clsFormulDetay& o : *ogeler) {
    switch (o.bytTip) {
      case Arti: ifade += u'+'; break;
      case Eksi: ifade += u'-'; break;
      case Carpi: ifade += u'*'; break;
      case Bolu: ifade += u'/'; break;
      case AcParantez: ifade += u'('; break;
      case KapaParantez: ifade += u')'; break;
      case SabitOgesi: deger(o.dblSahaNo); break;
      case EkranGirisiOgesi: {
        if (!o.no()) return false;
        const std::optional<QString> g = girisDegeri_ ? girisDegeri_(*o.no()) : std::nullopt;
        const std::optional<double> v = Sayi(g.value_or(QString()));
        if (!v && !detay) return false;
        deger(v.value_or(0));
        break;
      }
      case SahaOgesi: {
        if (!o.no()) return false;
        const qint32 c = *o.no();
        if (!detay || c < 1000 || (c >= 3001 && c <= 5000)) {
          // One value for the whole run (in the sections every field: per-person and amount
          // fields resolve to 0 or an empty text there).
          const std::optional<double> v = Sayi(sahaDegeri_ ? sahaDegeri_(c) : QVariant());
          if (!v && !detay) return false;
          deger(v.value_or(0));
        } else if ((c >= 1001 && c <= 1500) || (c >= 2001 && c <= 2250)) {
          const QString tablo = sutunTablosu_ ? sutunTablosu_(c) : QString();
          if (tablo.isEmpty()) return false;
          ifade += QStringLiteral(" CAST(%1.fld%2 AS REAL)").arg(tablo).arg(c);
        }
        // In the detail, a field of another range is left out.
        break;
      }
      case FormulOgesiTipi: {
        if (detay) {
          ifade += u'(';
          if (!o.no() || !derle(*o.no(), true, yol, ifade, degerler)) return false;
          ifade += u')';
        } else {
          // A section's nested formula: its own value, worked out alone.
          if (!o.no()) return false;
          deger(icFormul && *icFormul ? (*icFormul)(*o.no()) : 0.0);
        }
        break;
      }
      default: return false;
    }
  }
  return true;
}

FormulDerleyici::Sonuc FormulDerleyici::DetayIfadesi(qint32 no, bool toplanmis) const {
  Sonuc s;
  QSet<qint32> yol;
  QString govde;
  s.gecerli = derle(no, true, yol, govde, s.degerler);
  s.ifade = toplanmis ? QStringLiteral("SUM((") + govde + QStringLiteral("))") : QStringLiteral("(") + govde + u')';
  if (!s.gecerli) s.degerler.clear();
  return s;
}

FormulDerleyici::Sonuc FormulDerleyici::BolumIfadesi(qint32 no, const IcFormulDegeri& icFormul) const {
  Sonuc s;
  QSet<qint32> yol;
  QString govde;
  s.gecerli = derle(no, false, yol, govde, s.degerler, &icFormul);
  s.ifade = QStringLiteral("(") + govde + u')';
  if (!s.gecerli) s.degerler.clear();
  return s;
}

bool FormulDerleyici::tekrarli(qint32 no, const QList<clsFormulDetay>& ogeler, QSet<qint32>& yol) const {
  if (yol.contains(no)) return true;
  yol.insert(no);
  for (const clsFormulDetay& o : ogeler) {
    if (o.bytTip != FormulOgesiTipi) continue;
    if (!o.no()) continue;  // names nothing: no loop through it
    const qint32 m = *o.no();
    if (yol.contains(m)) return true;
    const auto alt = ogeler_(m);
    if (alt && tekrarli(m, *alt, yol)) return true;
  }
  yol.remove(no);
  return false;
}

bool FormulDerleyici::IcIceMi(qint32 no, const QList<clsFormulDetay>& ogeler) const {
  QSet<qint32> yol;
  return tekrarli(no, ogeler, yol);
}

}  // namespace Dizayn
