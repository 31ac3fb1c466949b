#include "model/LossClaims.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Rounding.h"

namespace qm {

LossKind lossKind(std::string_view prefix, const LossReader& read) {
    const std::string p(prefix);
    return {read(p + "_thisyear"), read(p + "_total")};
}

double lossClaimed(const LossKind& kind) { return std::max(0.0, std::min(kind.claim, kind.balance)); }

double Line252Parts::of(std::string_view prefix) const {
    return prefix == "nonCapital" ? nonCapital : prefix == "restrictFarm" ? restrictFarm : farm;
}

Line252Parts line252Claims(const LossKind& nonCapital, const LossKind& restrictFarm, const LossKind& farm,
                           double farmingIncome) {
    return {lossClaimed(nonCapital), std::max(0.0, std::min(lossClaimed(restrictFarm), farmingIncome)),
            lossClaimed(farm)};
}

Line252Parts line252Claims(const LossReader& read, double farmingIncome) {
    return line252Claims(lossKind("nonCapital", read), lossKind("restrictFarm", read), lossKind("farm", read),
                         farmingIncome);
}

Line252Parts line252Taken(const Line252Parts& claims, double room) {
    double left = std::max(0.0, room);
    auto take = [&left](double claim) {
        const double part = std::min(claim, left);
        left -= part;
        return part;
    };
    Line252Parts taken;
    taken.nonCapital = take(claims.nonCapital);
    taken.restrictFarm = take(claims.restrictFarm);
    taken.farm = take(claims.farm);
    return taken;
}

Line252Parts wholeDollars(const Line252Parts& parts) {
    const std::array<double, 3> in = {parts.nonCapital, parts.restrictFarm, parts.farm};
    std::array<long long, 3> cents{}, dollars{};
    long long allCents = 0, allDollars = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        cents[i] = std::llround(roundComputed(in[i], 2) * 100);
        dollars[i] = cents[i] >= 0 ? cents[i] / 100 : -((-cents[i] + 99) / 100);
        allCents += cents[i];
        allDollars += dollars[i];
    }
    // The total in dollars, halves away from zero, as the line shows it rounded.
    long long missing = (allCents >= 0 ? (allCents + 50) / 100 : -((-allCents + 50) / 100)) - allDollars;
    while (missing > 0) {
        std::size_t most = in.size();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const long long over = cents[i] - dollars[i] * 100;
            if (over > 0 && (most == in.size() || over > cents[most] - dollars[most] * 100)) most = i;
        }
        if (most == in.size()) break;
        ++dollars[most];
        --missing;
    }
    return {static_cast<double>(dollars[0]), static_cast<double>(dollars[1]), static_cast<double>(dollars[2])};
}

}  // namespace qm
