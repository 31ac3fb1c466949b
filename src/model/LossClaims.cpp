#include "model/LossClaims.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Rounding.h"

namespace qm {

double lossClaimed(const LossKind& kind, double upTo) {
    return std::max(0.0, std::min({kind.claim, kind.balance, upTo}));
}

std::vector<double> takenInOrder(const std::vector<double>& claims, double amount) {
    double left = std::max(0.0, amount);
    std::vector<double> taken;
    for (double claim : claims) {
        // Claims of 50, 80 and 20 against 100 take 50, 50 and 0; a negative claim takes 0 and
        // leaves the rest unchanged.
        const double part = std::max(0.0, std::min(claim, left));
        left -= part;
        taken.push_back(part);
    }
    return taken;
}

Line252Parts wholeDollars(const Line252Parts& parts) {
    const std::array<double, 3> in = {parts.nonCapital, parts.restrictFarm, parts.farm};
    std::array<long long, 3> cents{}, dollars{};
    long long allCents = 0, allDollars = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        cents[i] = std::llround(roundComputed(in[i], 2) * 100);
        // Integer division drops toward zero, so negatives are rounded down by hand: -150 cents
        // gives -2 dollars, with 50 cents over.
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
        // This part's cents over are now negative, so it cannot be picked twice.
        ++dollars[most];
        --missing;
    }
    return {static_cast<double>(dollars[0]), static_cast<double>(dollars[1]), static_cast<double>(dollars[2])};
}

}  // namespace qm
