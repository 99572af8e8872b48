# Every component type of the game and the engine wakes in some playthrough, but for those in components_unwoken.txt.
# Arguments: the folder where the playthroughs noted their woken types, and how many playthroughs there are.
set -euo pipefail
noted=$1 playthroughs=$2
shopt -s nullglob
files=("$noted"/*.txt)
if ((${#files[@]} < playthroughs)); then
    echo "only ${#files[@]} of $playthroughs playthroughs ran and held, so there is nothing to check"
    exit 77
fi

# Names without their namespace, as the sources declare them.
woken=$(sed -E 's/^([A-Za-z_]+::)+//' "${files[@]}" | sort -u)
excused=$(sed -E 's/#.*//; s/[[:space:]]+//g; /^$/d' tests/programs/components_unwoken.txt | sort -u)

# Each class and its bases, one line each, from the one-line declarations that the sources keep to.
declarations=$(grep -rhE '^\s*(class|struct) \w+( final)?\s*:\s*(public|private|protected)? *[A-Za-z_:<>]+' src \
    --include=*.h --include=*.cpp |
    sed -E 's/^\s*(class|struct) (\w+)( final)?\s*:\s*([^{]*).*/\2 \4/; s/(public|private|protected) //g; s/,/ /g;
            s/<[^>]*>//g; s/[A-Za-z_]+:://g')

# A component is covered when it, or a type made from it, woke; the engine's Component itself is no type to make.
missing=$(awk -v woken="$woken" -v excused="$excused" '
    { for (i = 2; i <= NF; ++i) bases[$1] = bases[$1] " " $i }
    END {
        split(woken, list, "\n"); for (i in list) covered[list[i]] = 1
        split(excused, list, "\n"); for (i in list) pardoned[list[i]] = 1
        component["Component"] = 1
        do {
            grew = 0
            for (type in bases) if (!(type in component)) {
                n = split(bases[type], parents, " ")
                for (i = 1; i <= n; ++i) if (parents[i] in component) { component[type] = 1; grew = 1; break }
            }
        } while (grew)
        do {
            grew = 0
            for (type in covered) {
                n = split(bases[type], parents, " ")
                for (i = 1; i <= n; ++i) if (!(parents[i] in covered)) { covered[parents[i]] = 1; grew = 1 }
            }
        } while (grew)
        for (type in component)
            if (type != "Component" && !(type in covered) && !(type in pardoned)) print type
        for (type in pardoned) if (type in covered) print type " woke, so components_unwoken.txt need not excuse it" > "/dev/stderr"
    }' <<<"$declarations" | sort)

if [[ -n $missing ]]; then
    echo "These components never woke in a playthrough; play them, or say in components_unwoken.txt why not:"
    echo "$missing"
    exit 1
fi
